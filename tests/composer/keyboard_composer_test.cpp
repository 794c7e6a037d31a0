// Composing with the keyboard: pick-up, the moving drop target with its hover
// preview, drop, cancel and clear, compared with the pointer's results.
#include "composer/keyboard_composer.h"

#include <gtest/gtest.h>

#include <vector>

#include "composer/composer_fixture.h"
#include "support/recording_prompter.h"

namespace k36 {
namespace {

using test::kDate;
using test::kNumbering;
using test::kTime;
using test::placeOn;

// Checks that KeyboardComposer, working through the same DragController and ContextMenuModel as
// the pointer, leaves the ImprintSet as pointer drags or menu commands would. Space picks up an
// element from a palette source or a slot and aims at the first free slot of line A; the arrows
// move that target, Enter drops, Escape puts back and Delete clears. The press helper hands each
// key the place with the focus, moves the focus to wherever the outcome sends it, and calls
// hoverTarget() after a pick-up so the hover preview shows the first target. Results are read as
// encoded records and as icon or kind strings, where an underscore marks the reserved target.
constexpr auto kSpace = ComposeKey::Space;
constexpr auto kLeft = ComposeKey::Left;
constexpr auto kRight = ComposeKey::Right;
constexpr auto kUp = ComposeKey::Up;
constexpr auto kDown = ComposeKey::Down;
constexpr auto kEnter = ComposeKey::Enter;
constexpr auto kEscape = ComposeKey::Escape;
constexpr auto kDelete = ComposeKey::Delete;

PointerPlace slot(Line line, int position) {
  return slotPlace({line, position});
}

class KeyboardComposerTest : public test::ComposerTest {
 protected:
  test::RecordingPrompter prompter;
  // Members are built in declaration order, so the prompter and the drag controller must come
  // before `keys`, which holds both `drag` and `menu`.
  DragController drag{set, prompter, strings};
  ContextMenuModel menu{set};
  KeyboardComposer keys{set, drag, menu};
  // The palette's text is "ABC"; the other values come from the shared fixture.
  PaletteValues palette{"ABC", kTime, kDate, kNumbering};

  // Keys pressed while `focused` has the focus; the focus follows the outcomes.
  KeyOutcome press(const PointerPlace& focused, std::initializer_list<ComposeKey> sequence) {
    // The focus starts at `focused` and changes only when an outcome carries a new one; the last
    // outcome is returned so callers can check the drop.
    PointerPlace focus = focused;
    KeyOutcome last;
    for (ComposeKey key : sequence) {
      last = keys.key(key, focus, palette);
      // Without this call the picked-up element is in the hand but no slot shows the placeholder
      // yet.
      if (last.pickedUp) keys.hoverTarget();
      if (last.focus) focus = *last.focus;
    }
    return last;
  }
  std::string icons(Line line) const { return ComposerTest::icons(drag, line); }
};

// Each key sequence repeats the pointer drag above it. With A1 taken, the time's pick-up aims at
// A2 and six Rights reach A8; the date aims at A2, Down goes to B2 and two Lefts reach B1; the
// last sequence moves A8 three Lefts to A5.
TEST_F(KeyboardComposerTest, StoresTheSameRecordsAsThePointer) {
  ImprintSet byPointer{preview, strings};
  DragController pointer{byPointer, prompter, strings};
  const auto pointerDrag = [&](const PointerPlace& from, const PointerPlace& to) {
    ASSERT_TRUE(pointer.press(from, palette));
    pointer.hover(to);
    pointer.release(to);
  };
  pointerDrag(placeOn(Target::TextSource), slot(Line::A, 1));
  pointerDrag(placeOn(Target::TimeSource), slot(Line::A, 8));
  pointerDrag(placeOn(Target::Date1Source), slot(Line::B, 1));
  pointerDrag(placeOn(Target::NumberingSource), slot(Line::B, 2));
  pointerDrag(slot(Line::A, 8), slot(Line::A, 5));

  press(placeOn(Target::TextSource), {kSpace, kEnter});  // the first free slot: A1
  press(placeOn(Target::TimeSource),
        {kSpace, kRight, kRight, kRight, kRight, kRight, kRight, kEnter});
  press(placeOn(Target::Date1Source), {kSpace, kDown, kLeft, kLeft, kEnter});
  press(placeOn(Target::NumberingSource), {kSpace, kDown, kEnter});
  press(slot(Line::A, 8), {kSpace, kLeft, kLeft, kLeft, kEnter});
  // Both sets must encode every line identically, and afterwards nothing is held and no drag is
  // running.
  for (Line line : kLines) EXPECT_EQ(set.encodeLine(line), byPointer.encodeLine(line));
  EXPECT_FALSE(keys.pickedUp());
  EXPECT_FALSE(drag.active());
}

TEST_F(KeyboardComposerTest, TheTargetMovesWithTheHoverPreviewAndStopsAtTheEdges) {
  // A1 and A2 are filled, so a pick-up from the numbering source aims at A3.
  load(Line::A, "#1#162#\"X\"#2#156#" + kTime);
  KeyOutcome outcome = keys.key(kSpace, placeOn(Target::NumberingSource), palette);
  EXPECT_TRUE(outcome.used && outcome.redraw && outcome.pickedUp);
  ASSERT_TRUE(outcome.focus);
  EXPECT_EQ(*outcome.focus, slot(Line::A, 3));
  EXPECT_EQ(icons(Line::A), "XH..................");  // in the hand, over no slot yet
  keys.hoverTarget();
  EXPECT_EQ(icons(Line::A), "XH_.................");
  // contentShown reports the held kind at the target and the placed kind at other slots.
  EXPECT_EQ(keys.contentShown({Line::A, 3}).kind, ElementKind::Numbering);
  EXPECT_EQ(keys.contentShown({Line::A, 2}).kind, ElementKind::Time);

  struct Step {
    ComposeKey key;
    Line line;
    int position;
    const char* lineA;
    const char* lineB;
  } steps[] = {
      {kLeft, Line::A, 2, "X_H.................", "...................."},
      {kLeft, Line::A, 1, "_XH.................", "...................."},
      {kLeft, Line::A, 1, "_XH.................", "...................."},
      {kUp, Line::A, 1, "_XH.................", "...................."},
      {kDown, Line::B, 1, "XH..................", "_..................."},
      {kDown, Line::B, 1, "XH..................", "_..................."},
      {kRight, Line::B, 2, "XH..................", "._.................."},
      {kUp, Line::A, 2, "X_H.................", "...................."},
  };
  // The focus handed in is always A1, yet the target moves from step to step, so movement follows
  // the composer's own target and not the focus. Left and Up stop at the line's first slot and on
  // line A, Down stops on line B, and leaving line A restores its snapshot.
  for (const Step& step : steps) {
    outcome = keys.key(step.key, slot(Line::A, 1), palette);
    EXPECT_TRUE(outcome.used);
    ASSERT_TRUE(keys.target());
    EXPECT_EQ(*keys.target(), (SlotRef{step.line, step.position}));
    EXPECT_EQ(*outcome.focus, slot(step.line, step.position));
    EXPECT_EQ(icons(Line::A), step.lineA);
    EXPECT_EQ(icons(Line::B), step.lineB);
  }
  // Right stops at A20 however often it is pressed; ten Lefts then reach A10, where Enter drops
  // the numbering.
  for (int step = 0; step < 25; ++step) keys.key(kRight, slot(Line::A, 1), palette);
  EXPECT_EQ(*keys.target(), (SlotRef{Line::A, 20}));
  for (int step = 0; step < 10; ++step) keys.key(kLeft, slot(Line::A, 1), palette);
  keys.key(kEnter, slot(Line::A, 1), palette);
  EXPECT_EQ(kinds(Line::A), "XH.......N..........");
}

// Up from line A carries a text taken from the grid over the text box, where
// a drop puts it back as the pointer's does; any other element, and a text
// from the palette, stays on line A.
TEST_F(KeyboardComposerTest, UpFromLineACarriesAGridTextIntoTheTextBox) {
  load(Line::A, "#1#156#" + kTime + "#3#162#\"HALLO\"");
  KeyOutcome outcome = press(slot(Line::A, 3), {kSpace, kUp});
  EXPECT_EQ(*outcome.focus, placeOn(Target::TextBox));
  EXPECT_TRUE(keys.pickedUp());
  EXPECT_FALSE(keys.target());
  // A3 keeps the origin mark of the text that left it, and contentShown reports it as empty.
  EXPECT_EQ(icons(Line::A), "H._.................");  // the place it left, as with the pointer
  EXPECT_EQ(keys.contentShown({Line::A, 3}).kind, ElementKind::Empty);
  // While the target is the text box, Left, Right and Up keep the focus there; only Down leads
  // back to the slot it came from.
  for (ComposeKey key : {kLeft, kRight, kUp}) {
    outcome = keys.key(key, placeOn(Target::TextBox), palette);
    EXPECT_TRUE(outcome.used);
    EXPECT_EQ(*outcome.focus, placeOn(Target::TextBox));
  }
  outcome = keys.key(kDown, placeOn(Target::TextBox), palette);
  EXPECT_EQ(*outcome.focus, slot(Line::A, 3));
  EXPECT_EQ(*keys.target(), (SlotRef{Line::A, 3}));
  EXPECT_EQ(icons(Line::A), "H._.................");

  // The drop over the text box hands the text back for the box instead of placing it, leaving only
  // A1 filled and nothing held.
  outcome = press(slot(Line::A, 3), {kUp, kEnter});
  EXPECT_EQ(outcome.release.action, ReleaseAction::PutInTextBox);
  EXPECT_EQ(outcome.release.text, "HALLO");
  EXPECT_EQ(*outcome.focus, placeOn(Target::TextBox));
  EXPECT_EQ(kinds(Line::A), "H...................");
  EXPECT_FALSE(keys.pickedUp());

  load(Line::A, "#1#156#" + kTime + "#3#162#\"HALLO\"");
  const std::string placed = records();
  // Escape from above the text box returns the text to A3 unchanged.
  outcome = press(slot(Line::A, 3), {kSpace, kUp, kEscape});  // back where it lay
  EXPECT_EQ(records(), placed);
  EXPECT_EQ(*outcome.focus, slot(Line::A, 3));

  const struct {
    const char* name;
    PointerPlace from;
  } staying[] = {{"time from the grid", slot(Line::A, 1)},
                 {"text from the palette", placeOn(Target::TextSource)}};
  // For these two, Up keeps the target on line A and the focus on that target's slot.
  for (const auto& c : staying) {
    outcome = press(c.from, {kSpace, kUp});
    ASSERT_TRUE(keys.target()) << c.name;
    EXPECT_EQ(keys.target()->line, Line::A) << c.name;
    EXPECT_EQ(*outcome.focus, slotPlace(*keys.target())) << c.name;
    keys.key(kEscape, *outcome.focus, palette);
  }
}

TEST_F(KeyboardComposerTest, RefusedDropWarnsWhileHoveringAndKeepsWhatThePointerKeeps) {
  load(Line::A, "#1#162#\"ABCDEFGHIJKLMNOPQRST\"");
  const std::string before = records();
  // The text on A1 leaves no room for the time, so the warning and the no-fit cursor appear as
  // soon as the pick-up aims at A2.
  press(placeOn(Target::TimeSource), {kSpace});
  EXPECT_EQ(*keys.target(), (SlotRef{Line::A, 2}));
  EXPECT_TRUE(drag.warningVisible());
  EXPECT_EQ(drag.warningText(), "Zu Viele Zeichen");
  EXPECT_EQ(drag.cursor(), DragController::kCursorNoFit);
  // Moving to line B hides the warning; moving back and pressing Enter still refuses the drop,
  // leaves the records as they were and keeps the time kind available.
  keys.key(kDown, slot(Line::A, 2), palette);
  EXPECT_FALSE(drag.warningVisible());
  keys.key(kUp, slot(Line::B, 2), palette);
  const KeyOutcome outcome = keys.key(kEnter, slot(Line::A, 2), palette);
  EXPECT_EQ(outcome.release.action, ReleaseAction::Redraw);
  EXPECT_EQ(records(), before);
  EXPECT_TRUE(set.kindAvailable(ElementKind::Time));
  EXPECT_FALSE(drag.warningVisible());
  EXPECT_EQ(drag.cursor(), DragController::kCursorNormal);

  // A placed element that cannot stay at the target goes back to where it lay.
  load(Line::B, "#1#156#" + kTime);
  const std::string placed = records();
  // Up from B1 goes to A1 and Right to A2, where the time cannot fit, so Enter puts it back on B1.
  press(slot(Line::B, 1), {kSpace, kUp, kRight, kEnter});
  EXPECT_EQ(records(), placed);
}

TEST_F(KeyboardComposerTest, EscapePutsAPlacedElementBackAndPlacesNoPaletteElement) {
  load(Line::A, "#1#162#\"X\"#2#156#" + kTime + "#3#162#\"Y\"");
  const std::string before = records();
  // Escape after any moves restores the records and the icons exactly, and the focus returns to
  // the slot it was taken from.
  KeyOutcome outcome = press(slot(Line::A, 2), {kSpace, kRight, kDown, kLeft, kEscape});
  EXPECT_EQ(records(), before);
  EXPECT_EQ(icons(Line::A), "XHX.................");
  EXPECT_EQ(*outcome.focus, slot(Line::A, 2));

  // A palette element dropped by Escape is never placed, so its kind stays available and the focus
  // goes back to its source.
  outcome = press(placeOn(Target::Date2Source), {kSpace, kUp, kEscape});
  EXPECT_EQ(records(), before);
  EXPECT_TRUE(set.kindAvailable(ElementKind::Date2));
  EXPECT_EQ(*outcome.focus, placeOn(Target::Date2Source));
  EXPECT_FALSE(keys.pickedUp());
}

TEST_F(KeyboardComposerTest, DeleteClearsAsTheContextMenuDoes) {
  load(Line::A, "#1#162#\"X\"#2#156#" + kTime + "#4#162#\"Y\"");
  // A copy of line A cleared through the context menu gives the result the Delete key must match.
  ImprintSet byMenu{preview, strings};
  ASSERT_TRUE(byMenu.decodeLine(Line::A, set.encodeLine(Line::A)));
  ContextMenuModel otherMenu{byMenu};
  ASSERT_TRUE(otherMenu.open(slot(Line::A, 2), false));
  otherMenu.command(kCmdClearPosition);

  const KeyOutcome outcome = keys.key(kDelete, slot(Line::A, 2), palette);
  EXPECT_TRUE(outcome.used);
  EXPECT_TRUE(outcome.command.redraw);
  EXPECT_EQ(set.encodeLine(Line::A), byMenu.encodeLine(Line::A));
  EXPECT_FALSE(set.unchanged());
  EXPECT_TRUE(set.kindAvailable(ElementKind::Time));

  const std::string before = records();
  // Delete on an empty slot is used but asks for no redraw; on a palette source it is not used at
  // all, and neither changes the records.
  EXPECT_FALSE(keys.key(kDelete, slot(Line::A, 9), palette).command.redraw);  // empty slot
  EXPECT_FALSE(keys.key(kDelete, placeOn(Target::TimeSource), palette).used);
  EXPECT_EQ(records(), before);
}

// The date kind is already placed on B1, so Space only shows one message and picks up nothing.
TEST_F(KeyboardComposerTest, PlacedSingleUseKindShowsInactiveOnSpace) {
  load(Line::B, "#1#211#" + kDate);
  const KeyOutcome outcome = keys.key(kSpace, placeOn(Target::Date1Source), palette);
  EXPECT_TRUE(outcome.used);
  EXPECT_FALSE(outcome.focus);
  EXPECT_FALSE(keys.pickedUp());
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Inaktiv");
}

// Without a pick-up the keys keep their other uses (navigation, typing); with
// one every key is used up; during a pointer drag the keyboard stays out.
TEST_F(KeyboardComposerTest, WhichKeysAreUsedUp) {
  // Without a pick-up, Space picks up only on a slot or source, and the other keys keep their
  // usual meaning.
  load(Line::A, "#1#162#\"X\"");
  struct Case {
    const char* name;
    PointerPlace focused;
    ComposeKey key;
    bool used;
  } idle[] = {
      {"space on the text box", placeOn(Target::TextBox), kSpace, false},
      {"space on another control", placeOn(Target::Other), kSpace, false},
      {"space on an empty slot", slot(Line::A, 5), kSpace, true},
      {"delete in the text box", placeOn(Target::TextBox), kDelete, false},
      {"up on a slot", slot(Line::A, 1), kUp, false},
      {"down on a source", placeOn(Target::TimeSource), kDown, false},
      {"left on a slot", slot(Line::A, 1), kLeft, false},
      {"enter on a slot", slot(Line::A, 1), kEnter, false},
      {"escape on a slot", slot(Line::A, 1), kEscape, false},
  };
  for (const Case& c : idle) {
    EXPECT_EQ(keys.key(c.key, c.focused, palette).used, c.used) << c.name;
    EXPECT_FALSE(keys.pickedUp()) << c.name;
  }

  // Once something is held, every key is used up, even with the focus in the text box.
  press(slot(Line::A, 1), {kSpace});
  for (ComposeKey key : {ComposeKey::Other, kDelete})
    EXPECT_TRUE(keys.key(key, placeOn(Target::TextBox), palette).used);
  EXPECT_TRUE(keys.pickedUp());
  keys.key(kEscape, placeOn(Target::TextBox), palette);

  // While the pointer drags, the keyboard uses no key and picks nothing up; the pointer's release
  // then places the time at A3.
  ASSERT_TRUE(drag.press(placeOn(Target::TimeSource), palette));
  EXPECT_FALSE(keys.key(kSpace, slot(Line::A, 1), palette).used);
  EXPECT_FALSE(keys.key(kLeft, slot(Line::A, 1), palette).used);
  EXPECT_FALSE(keys.pickedUp());
  drag.release(slot(Line::A, 3));
  EXPECT_EQ(kinds(Line::A), "X.H.................");
}

}  // namespace
}  // namespace k36
