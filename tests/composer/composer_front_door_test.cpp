// Whole gestures replayed through the composer's front door, each input with
// the record a front end would mirror, and undo after each.
#include "composer/composer_front_door.h"

#include <gtest/gtest.h>

#include <functional>

#include "composer/composer_fixture.h"
#include "composer/composer_update_text.h"
#include "shared/control_ids.h"
#include "support/recording_prompter.h"

namespace k36 {
namespace {

using test::describe;
using test::kDate;
using test::kNumbering;
using test::kTime;
using test::placeOn;
using test::slotPlace;
using test::trashPlace;

// A plain key press: all four flags after the code are false. The tests below use those flags, in
// order, as Shift, Control, Alt and held-down repeat.
KeyPress press(KeyCode code) {
  return KeyPress{code, false, false, false, false};
}
// Sets only the third flag, which the tests below use for Alt, as in the Alt and Alt+Tab rows.
KeyPress withAlt(KeyCode code) {
  return KeyPress{code, false, false, true, false};
}

// Each test gets one door, wired to the fixture's imprint set, an undo history over that same set,
// and a prompter that records messages. The palette offers the text ABC and the fixture's time,
// date and numbering values.
class ComposerFrontDoorTest : public test::ComposerTest {
 protected:
  test::RecordingPrompter prompter;
  UndoHistory history{set};
  // The door is declared after the history and the prompter because members are built in
  // declaration order, and the door is handed both of them.
  ComposerFrontDoor door{set, history, prompter, strings};
  PaletteValues palette{"ABC", kTime, kDate, kNumbering};

  // One row of a gesture holds three things: a label printed on failure, the door call to run, and
  // the expected record as describe writes it. A dash means an empty record.
  struct Step {
    const char* input;
    std::function<ComposerUpdate()> act;
    const char* expected;
  };
  // Imprint 1 is current. That is why Up, and a wheel notch away from the user, move nowhere.
  void SetUp() override { set.setCurrentImprint("1"); }

  // The door is refreshed first, so each later record names only what changed since that full
  // picture. The rows then run in order against the one door, so every expectation depends on the
  // rows before it.
  void replay(std::initializer_list<Step> steps) {
    door.refresh();
    for (const Step& step : steps) EXPECT_EQ(describe(step.act()), step.expected) << step.input;
  }

  // Each helper captures the place by value and defers the call, so the door is reached only when
  // replay runs that row.
  std::function<ComposerUpdate()> down(PointerPlace place) {
    return [this, place] { return door.pointerDown(place, palette); };
  }
  std::function<ComposerUpdate()> move(PointerPlace place) {
    return [this, place] { return door.pointerMove(place); };
  }
  std::function<ComposerUpdate()> up(PointerPlace place) {
    return [this, place] { return door.pointerUp(place); };
  }
  // focused is the place holding keyboard focus when the key arrives; the door judges the key by
  // it and by the palette.
  std::function<ComposerUpdate()> key(KeyPress key, PointerPlace focused) {
    return [this, key, focused] { return door.key(key, focused, palette); };
  }
  std::function<ComposerUpdate()> undo() {
    return [this] { return door.undo(); };
  }
  std::function<ComposerUpdate()> redo() {
    return [this] { return door.redo(); };
  }
};

// ABC at position 3 renders as two blanks for the empty positions 1 and 2 plus ABC, five
// characters, so 20 minus 5 leaves 15. Undo brings back all 20 and turns redo on, and redo
// reverses that.
TEST_F(ComposerFrontDoorTest, DragFromThePaletteToASlot) {
  replay({
      {"press on the text source", down(placeOn(Target::TextSource)),
       "hold cursor=136 lines=20:\"\"/20:\"\""},
      {"over A3", move(slotPlace(Line::A, 3)), "slots=A3=_ cursor=138"},
      {"release on A3", up(slotPlace(Line::A, 3)),
       "let-go slots=A3=X cursor=0 lines=15:\"  ABC\"/20:\"\" undo=on redo=off"},
      {"undo", undo(), "slots=A3=. lines=20:\"\"/20:\"\" undo=off redo=on"},
      {"redo", redo(), "slots=A3=X lines=15:\"  ABC\"/20:\"\" undo=on redo=off"},
  });
  // After redo, position 3 is the only filled slot of line A.
  EXPECT_EQ(kinds(Line::A), "..X.................");
}

TEST_F(ComposerFrontDoorTest, DragAPlacedElementToTheTrash) {
  // The time at A1 renders as hh:mm, five of the twenty characters, hence the 15 in the undo
  // record.
  load(Line::A, "#1#156#" + kTime);
  replay({
      {"press on A1", down(slotPlace(Line::A, 1)),
       "hold slots=A1=_ cursor=136 lines=20:\"\"/20:\"\""},
      {"over the trash", move(trashPlace()), "trash=161"},
      {"release on the trash", up(trashPlace()),
       "let-go slots=A1=. trash=160 cursor=0 lines=20:\"\"/20:\"\" undo=on redo=off"},
      {"undo", undo(), "slots=A1=H lines=15:\"hh:mm\"/20:\"\" undo=off redo=on"},
  });
  EXPECT_EQ(kinds(Line::A), "H...................");
}

// Hovering B4 already shows B1 emptied. The drop leaves one undo step, which puts AB back at B1
// with 18 characters free.
TEST_F(ComposerFrontDoorTest, MoveAPlacedElement) {
  load(Line::B, "#1#162#\"AB\"");
  replay({
      {"press on B1", down(slotPlace(Line::B, 1)),
       "hold slots=B1=_ cursor=136 lines=20:\"\"/20:\"\""},
      {"over B4", move(slotPlace(Line::B, 4)), "slots=B1=.,B4=_ cursor=138"},
      {"release on B4", up(slotPlace(Line::B, 4)),
       "let-go slots=B4=X cursor=0 lines=20:\"\"/15:\"   AB\" undo=on redo=off"},
      {"undo", undo(), "slots=B1=X,B4=. lines=20:\"\"/18:\"AB\" undo=off redo=on"},
  });
  EXPECT_EQ(kinds(Line::B), "X...................");
}

// The first carry is interrupted by a click, places nothing and so leaves nothing to undo. Only
// the second carry, ended by Enter, becomes an undo step, and undoing it empties A1 again.
TEST_F(ComposerFrontDoorTest, AKeyboardCarryEndsAtAClick) {
  replay({
      {"Space on the time source", key(press(KeyCode::Space), placeOn(Target::TimeSource)),
       "used slots=A1=_ cursor=138 lines=20:\"\"/20:\"\" focus=A1"},
      {"Right", key(press(KeyCode::Right), slotPlace(Line::A, 1)), "used slots=A1=.,A2=_ focus=A2"},
      {"a click elsewhere", [this] { return door.interrupt(); },
       "slots=A2=. cursor=0 lines=20:\"\"/20:\"\" focus=time-source"},
      {"undo has nothing", undo(), "-"},
      {"Space on the time source", key(press(KeyCode::Space), placeOn(Target::TimeSource)),
       "used slots=A1=_ cursor=138 lines=20:\"\"/20:\"\" focus=A1"},
      {"Enter", key(press(KeyCode::Enter), slotPlace(Line::A, 1)),
       "used slots=A1=H cursor=0 lines=15:\"hh:mm\"/20:\"\" undo=on redo=off focus=A1"},
      {"undo", undo(), "slots=A1=. lines=20:\"\"/20:\"\" undo=off redo=on"},
  });
}

// F10 mid-drag returns the time to A1 without an undo step, and the release that follows is
// ignored. Over the trash, a system key such as Alt+Tab discards the element instead, and that is
// undoable.
TEST_F(ComposerFrontDoorTest, ASystemKeyEndsAPointerDrag) {
  load(Line::A, "#1#156#" + kTime);
  replay({
      {"press on A1", down(slotPlace(Line::A, 1)),
       "hold slots=A1=_ cursor=136 lines=20:\"\"/20:\"\""},
      {"over A6", move(slotPlace(Line::A, 6)), "slots=A1=.,A6=_ cursor=138"},
      {"F10", key(press(KeyCode::F10), placeOn(Target::Other)),
       "used let-go slots=A1=H,A6=. cursor=0 lines=15:\"hh:mm\"/20:\"\""},
      {"the release that follows", up(slotPlace(Line::A, 6)), "-"},
      {"undo has nothing", undo(), "-"},
      {"press on A1", down(slotPlace(Line::A, 1)),
       "hold slots=A1=_ cursor=136 lines=20:\"\"/20:\"\""},
      {"over the trash", move(trashPlace()), "trash=161"},
      {"Alt+Tab over the trash", key(withAlt(KeyCode::Other), placeOn(Target::Other)),
       "used let-go slots=A1=. trash=160 cursor=0 lines=20:\"\"/20:\"\" undo=on redo=off"},
      {"undo", undo(), "slots=A1=H lines=15:\"hh:mm\"/20:\"\" undo=off redo=on"},
  });
}

TEST_F(ComposerFrontDoorTest, ClosingEndsAKeyboardCarry) {
  load(Line::A, "#2#162#\"AB\"");
  // The text carried from A2 to A3 goes back to A2 on closing. The record then equals what was
  // loaded, and no undo step is left.
  replay({
      {"Space on A2", key(press(KeyCode::Space), slotPlace(Line::A, 2)),
       "used slots=A2=_ cursor=136 lines=20:\"\"/20:\"\" focus=A2"},
      {"Right", key(press(KeyCode::Right), slotPlace(Line::A, 2)),
       "used slots=A2=.,A3=_ cursor=138 focus=A3"},
      {"closing", [this] { return door.windowClosing(); },
       "slots=A2=X,A3=. cursor=0 lines=17:\" AB\"/20:\"\" focus=A2"},
      {"undo has nothing", undo(), "-"},
  });
  EXPECT_EQ(records(), "#2#162#\"AB\"|");
}

// Another window taking the pointer or the keyboard ends what is in flight as
// a system key does: back where it came from, or into the trash it was over.
TEST_F(ComposerFrontDoorTest, ALostFocusEndsWhatIsInFlight) {
  load(Line::A, "#1#156#" + kTime);
  // The same call serves for the pointer captured elsewhere and for the window made inactive, as
  // the row labels show. Called with nothing in flight, it gives an empty record.
  const auto lost = [this] { return door.focusLost(); };
  replay({
      {"press on A1", down(slotPlace(Line::A, 1)),
       "hold slots=A1=_ cursor=136 lines=20:\"\"/20:\"\""},
      {"over B4", move(slotPlace(Line::B, 4)), "slots=B4=_ cursor=138"},
      {"the pointer lost", lost, "let-go slots=A1=H,B4=. cursor=0 lines=15:\"hh:mm\"/20:\"\""},
      {"the release that follows", up(slotPlace(Line::B, 4)), "-"},
      {"nothing more in flight", lost, "-"},
      {"Space on A1", key(press(KeyCode::Space), slotPlace(Line::A, 1)),
       "used slots=A1=_ cursor=136 lines=20:\"\"/20:\"\" focus=A1"},
      {"Right", key(press(KeyCode::Right), slotPlace(Line::A, 1)),
       "used slots=A1=.,A2=_ cursor=138 focus=A2"},
      {"the window inactive", lost, "slots=A1=H,A2=. cursor=0 lines=15:\"hh:mm\"/20:\"\" focus=A1"},
      {"press on A1", down(slotPlace(Line::A, 1)),
       "hold slots=A1=_ cursor=136 lines=20:\"\"/20:\"\""},
      {"over the trash", move(trashPlace()), "trash=161"},
      {"the pointer lost over the trash", lost,
       "let-go slots=A1=. trash=160 cursor=0 lines=20:\"\"/20:\"\" undo=on redo=off"},
      {"undo", undo(), "slots=A1=H lines=15:\"hh:mm\"/20:\"\" undo=off redo=on"},
  });
}

// A text lifted from A1 and released on the text box leaves the grid, and its characters AB are
// handed to the box. Undo puts it back at A1.
TEST_F(ComposerFrontDoorTest, ATextGoesBackIntoTheTextBox) {
  load(Line::A, "#1#162#\"AB\"");
  replay({
      {"press on A1", down(slotPlace(Line::A, 1)),
       "hold slots=A1=_ cursor=136 lines=20:\"\"/20:\"\""},
      {"release on the text box", up(placeOn(Target::TextBox)),
       "let-go box=\"AB\" slots=A1=. cursor=0 lines=20:\"\"/20:\"\" undo=on redo=off"},
      {"undo", undo(), "slots=A1=X lines=18:\"AB\"/20:\"\" undo=off redo=on"},
  });
}

// With AB at 1 and the time at 3, line A renders as AB, one blank, then hh:mm: eight characters,
// leaving 12. After Delete on A1 it renders as two blanks plus hh:mm, leaving 13. The two undos
// unwind the two clears in reverse order. Dismissing a menu without a command only gives the slot
// its letter back.
TEST_F(ComposerFrontDoorTest, DeleteAndTheContextMenuClearASlot) {
  load(Line::A, "#1#162#\"AB\"#3#156#" + kTime);
  replay({
      {"Delete on A1", key(press(KeyCode::Delete), slotPlace(Line::A, 1)),
       "used slots=A1=. lines=13:\"  hh:mm\"/20:\"\" undo=on redo=off"},
      {"menu on A3", [this] { return door.contextMenu(slotPlace(Line::A, 3)); },
       "slots=A3=221 menu=128:41012"},
      {"clear chosen", [this] { return door.menuClosed(kCmdClearPosition); },
       "slots=A3=. lines=20:\"\"/20:\"\""},
      {"undo", undo(), "slots=A3=H lines=13:\"  hh:mm\"/20:\"\" undo=on redo=on"},
      {"undo", undo(), "slots=A1=X lines=12:\"AB hh:mm\"/20:\"\" undo=off redo=on"},
      {"menu key on A3", key(press(KeyCode::Menu), slotPlace(Line::A, 3)),
       "used slots=A3=221 menu=128:41012"},
      {"menu dismissed", [this] { return door.menuClosed(std::nullopt); }, "slots=A3=H"},
  });
}

// A property command, whether chosen from the menu or triggered by a double-click, opens a dialog,
// and closing the dialog reports the lines. Only the text source's dialog also reports the text
// box emptied.
TEST_F(ComposerFrontDoorTest, APropertyDialogIsOneEdit) {
  replay({
      {"Shift+F10 on the numbering source",
       key(KeyPress{KeyCode::F10, true, false, false, false}, placeOn(Target::NumberingSource)),
       "used menu=124:41006"},
      {"its command", [this] { return door.menuClosed(kCmdNumberingProperties); }, "dialog=147"},
      {"the dialog closes", [this] { return door.dialogClosed(); }, "lines=20:\"\"/20:\"\""},
      {"double-click on the text source",
       [this] { return door.doubleClick(placeOn(Target::TextSource)); }, "dialog=151"},
      {"the dialog closes", [this] { return door.dialogClosed(); },
       "lines=20:\"\"/20:\"\" empty-box"},
  });
}

// Every key arrives with the text box focused and nothing carried; a dash means the door did not
// use the key. Down asks to navigate one imprint, while Up on imprint 1 gives nothing.
TEST_F(ComposerFrontDoorTest, KeysTheWindowActsOnWhenNothingIsCarried) {
  door.refresh();
  const PointerPlace box = placeOn(Target::TextBox);
  struct Case {
    const char* name;
    KeyPress key;
    const char* expected;
  } cases[] = {
      {"Up on the first imprint", press(KeyCode::Up), "-"},
      {"Down", press(KeyCode::Down), "used navigate=1"},
      {"Enter", press(KeyCode::Enter), "used"},
      {"Escape", press(KeyCode::Escape), "used"},
      {"Alt", withAlt(KeyCode::Alt), "used"},
      {"F1", press(KeyCode::F1), "used help"},
      {"F10", press(KeyCode::F10), "-"},
      {"Space in the text box", press(KeyCode::Space), "-"},
      {"menu key in the text box", press(KeyCode::Menu), "-"},
      {"Delete in the text box", press(KeyCode::Delete), "-"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(describe(door.key(c.key, box, palette)), c.expected) << c.name;
}

// A held Space and Control+Space start no carry, and shortcuts stay allowed until a plain Space
// starts one. During the carry a held Right still moves the placeholder. A held Enter and
// Control+Z are swallowed without placing anything, so no undo step exists.
TEST_F(ComposerFrontDoorTest, OnlyTheArrowsRepeatAndCommandKeysPickNothingUp) {
  door.refresh();
  const PointerPlace source = placeOn(Target::TimeSource);
  const KeyPress heldSpace{KeyCode::Space, false, false, false, true};
  const KeyPress controlSpace{KeyCode::Space, false, true, false, false};
  EXPECT_EQ(describe(door.key(heldSpace, source, palette)), "-");
  EXPECT_EQ(describe(door.key(controlSpace, source, palette)), "-");
  EXPECT_TRUE(door.shortcutAllowed());
  door.key(press(KeyCode::Space), source, palette);
  EXPECT_FALSE(door.shortcutAllowed());
  const KeyPress heldRight{KeyCode::Right, false, false, false, true};
  EXPECT_EQ(describe(door.key(heldRight, slotPlace(Line::A, 1), palette)),
            "used slots=A1=.,A2=_ focus=A2");
  const KeyPress heldEnter{KeyCode::Enter, false, false, false, true};
  EXPECT_EQ(describe(door.key(heldEnter, slotPlace(Line::A, 2), palette)), "used");
  const KeyPress controlZ{KeyCode::Other, false, true, false, false};
  EXPECT_EQ(describe(door.key(controlZ, slotPlace(Line::A, 2), palette)), "used");
  EXPECT_EQ(describe(door.undo()), "-");
}

TEST_F(ComposerFrontDoorTest, TheCarriedElementIsAnnouncedOnItsTarget) {
  door.refresh();
  const ComposerUpdate update =
      door.key(press(KeyCode::Space), placeOn(Target::TextSource), palette);
  ASSERT_EQ(update.slotsShown.size(), 1u);
  EXPECT_EQ(update.slotsShown[0].name,
            "Zeile 1, Position 1: Text \x84"
            "ABC\x93");
}

// Deltas add up until they reach a notch of 120 in either direction. For example, five reports of
// -30 step on the fourth and then start again from zero; -60 steps on every second report; and
// -100, 100, -100 never reaches a notch. Each case builds its own set, history and door, so no
// remainder carries over between cases.
TEST_F(ComposerFrontDoorTest, TheWheelMovesOneImprintPerNotch) {
  struct Case {
    const char* name;
    std::vector<int> deltas;
    std::vector<int> steps;
  } cases[] = {
      {"a notch towards the user", {-120}, {1}},
      {"a notch away from the first imprint", {120}, {0}},
      {"two notches in one report", {-240}, {2}},
      {"a touchpad's small parts", {-30, -30, -30, -30, -30}, {0, 0, 0, 1, 0}},
      {"a slow wheel's half notches", {-60, -60, -60, -60}, {0, 1, 0, 1}},
      {"a sideways swipe", {0, 0, 0}, {0, 0, 0}},
      {"a turn that comes back", {-100, 100, -100}, {0, 0, 0}},
      {"past the last imprint", {-120, -120, -120, -120}, {1, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    ImprintSet fresh{preview, strings};
    fresh.setCurrentImprint("1");
    UndoHistory freshHistory{fresh};
    ComposerFrontDoor wheelDoor{fresh, freshHistory, prompter, strings};
    for (std::size_t k = 0; k < c.deltas.size(); ++k) {
      const int steps = wheelDoor.wheel(c.deltas[k]).navigate;
      EXPECT_EQ(steps, c.steps[k]) << c.name << " #" << k;
      // The test moves the set itself, as a front end would on a navigate request, so the next
      // report is judged from the new current imprint.
      fresh.setCurrentImprint(std::to_string(fresh.currentNumber() + steps));
    }
  }
}

// While a palette element is pressed, a notch gives no navigation. After the release over nothing,
// the same notch navigates one imprint.
TEST_F(ComposerFrontDoorTest, TheWheelWaitsWhileAnElementIsCarried) {
  door.pointerDown(placeOn(Target::TimeSource), palette);
  EXPECT_EQ(describe(door.wheel(-120)), "-");
  door.pointerUp(placeOn(Target::Other));
  EXPECT_EQ(describe(door.wheel(-120)), "navigate=1");
}

// The first move over B2 reports only that slot's placeholder and the cursor. Repeating the move
// gives an empty record, while refresh names every slot of both lines.
TEST_F(ComposerFrontDoorTest, ARecordNamesOnlyWhatChanged) {
  door.refresh();
  door.pointerDown(placeOn(Target::TimeSource), palette);
  ComposerUpdate expected;
  expected.slotsShown = {{{Line::B, 2}, kPlaceholderIcon, "Zeile 2, Position 2: leer"}};
  expected.cursor = kCursorFits;
  EXPECT_EQ(door.pointerMove(slotPlace(Line::B, 2)), expected);
  EXPECT_EQ(door.pointerMove(slotPlace(Line::B, 2)), ComposerUpdate{});
  EXPECT_EQ(door.refresh().slotsShown.size(), 2u * kPositionsPerLine);
}

}  // namespace
}  // namespace k36
