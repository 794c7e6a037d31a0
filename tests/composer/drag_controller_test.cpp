// Drag and drop in the composer: press, hover preview, release, cancel.
#include "composer/drag_controller.h"

#include <gtest/gtest.h>

#include "composer/composer_fixture.h"
#include "support/recording_prompter.h"

namespace k36 {
namespace {

using test::kDate;
using test::kNumbering;
using test::kTime;
using test::placeOn;
using test::slotPlace;
using test::trashPlace;

// Three one-character texts fill positions 1 to 3 and leave 4 onward empty, for cases where
// neighbours must shift.
const std::string kXyz = "#1#162#\"X\"#2#162#\"Y\"#3#162#\"Z\"";
// On line A it leaves 4 of the 20 characters free, one short of the five that hh:mm needs.
const std::string kLong = "#1#162#\"ABCDEFGHIJKLMNOP\"";  // 16 characters

// The controller works directly on the fixture's set, so each step is checked by reading the set's
// records and the controller's icons.
class DragControllerTest : public test::ComposerTest {
 protected:
  test::RecordingPrompter prompter;
  DragController drag{set, prompter, strings};
  PaletteValues palette{"ABC", kTime, kDate, kNumbering};

  // Every press reads the current palette, so a case can change the text box before pressing.
  bool press(const PointerPlace& place) { return drag.press(place, palette); }
  std::string icons(Line line) const { return ComposerTest::icons(drag, line); }
};

// Each case ends with a cancel, and the records must then be exactly as loaded, whether or not the
// press lifted anything. The text source starts only when the box holds more than blanks, as " A"
// does. No case may show a message.
TEST_F(DragControllerTest, PressStartsOnlyOnAFilledSlotOrASourceWithAnElement) {
  load(Line::A, "#2#162#\"A\"");
  struct Case {
    const char* name;
    PointerPlace place;
    const char* textBox;
    bool starts;
  } cases[] = {
      {"filled slot", slotPlace(Line::A, 2), "ABC", true},
      {"empty slot", slotPlace(Line::A, 3), "ABC", false},
      {"text source", placeOn(Target::TextSource), " A", true},
      {"empty text box", placeOn(Target::TextSource), "", false},
      {"blanks alone", placeOn(Target::TextSource), "   ", false},
      {"time source", placeOn(Target::TimeSource), "", true},
      {"date 1 source", placeOn(Target::Date1Source), "", true},
      {"date 2 source", placeOn(Target::Date2Source), "", true},
      {"numbering source", placeOn(Target::NumberingSource), "", true},
      {"text box", placeOn(Target::TextBox), "ABC", false},
      {"grid box", placeOn(Target::GridBox, Line::A), "ABC", false},
      {"between slots", placeOn(Target::Other, Line::A), "ABC", false},
      {"nowhere", placeOn(Target::Nowhere), "ABC", false},
  };
  const std::string before = records();
  for (const Case& c : cases) {
    palette.textBox = c.textBox;
    EXPECT_EQ(press(c.place), c.starts) << c.name;
    EXPECT_EQ(drag.active(), c.starts) << c.name;
    EXPECT_EQ(drag.cursor(), c.starts ? DragController::kCursorDrag : DragController::kCursorNormal)
        << c.name;
    drag.cancel(false);
    EXPECT_EQ(records(), before) << c.name;
  }
  EXPECT_TRUE(prompter.messages.empty());
}

// With the kind's element at B4, pressing its source starts nothing and shows one information
// message. After B4 is cleared, the same press starts and adds no message. Messages are cleared at
// the start of each case.
TEST_F(DragControllerTest, PlacedSingleUseKindIsInactiveInThePalette) {
  struct Case {
    Target source;
    std::string record;
  } cases[] = {
      {Target::TimeSource, "#4#156#" + kTime},
      {Target::Date1Source, "#4#211#" + kDate},
      {Target::Date2Source, "#4#242#" + kDate},
      {Target::NumberingSource, "#4#214#" + kNumbering},
  };
  for (const Case& c : cases) {
    prompter.messages.clear();
    load(Line::B, c.record);
    EXPECT_FALSE(press(placeOn(c.source))) << c.record;
    EXPECT_FALSE(drag.active());
    ASSERT_EQ(prompter.messages.size(), 1u) << c.record;
    EXPECT_EQ(prompter.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(prompter.messages[0].text, "Inaktiv");
    EXPECT_EQ(prompter.messages[0].title, "K36 Vodex easy");

    // Once the element is gone, the source hands out its kind again.
    set.clearPosition({Line::B, 4});
    EXPECT_TRUE(press(placeOn(c.source))) << c.record;
    drag.cancel(false);
    EXPECT_EQ(prompter.messages.size(), 1u);
  }
}

// Pressing lifts the time, which empties A3 in the set and frees the time kind while it is
// carried. The placeholder at the origin moves only when the hover is on line A.
TEST_F(DragControllerTest, PressOnASlotCarriesItsElementAndMarksTheOrigin) {
  load(Line::A, "#3#156#" + kTime);
  ASSERT_TRUE(press(slotPlace(Line::A, 3)));
  EXPECT_EQ(kinds(Line::A), "....................");
  EXPECT_EQ(icons(Line::A), ".._.................");
  EXPECT_TRUE(set.kindAvailable(ElementKind::Time));
  EXPECT_EQ(drag.trashIcon(), DragController::kTrashIcon);

  // Working on another line leaves the origin marked; working on the origin's
  // line takes the mark away.
  drag.hover(slotPlace(Line::B, 1));
  EXPECT_EQ(icons(Line::A), ".._.................");
  drag.hover(slotPlace(Line::A, 6));
  EXPECT_EQ(icons(Line::A), "....._..............");
  EXPECT_EQ(icons(Line::B), "....................");
}

// Position 5 renders as four blanks plus hh:mm, nine characters, so 11 of the 20 remain.
TEST_F(DragControllerTest, DropFromThePalettePlacesTheElement) {
  ASSERT_TRUE(press(placeOn(Target::TimeSource)));
  drag.hover(slotPlace(Line::A, 5));
  EXPECT_EQ(icons(Line::A), "...._...............");
  EXPECT_EQ(drag.cursor(), DragController::kCursorFits);
  const ReleaseResult result = drag.release(slotPlace(Line::A, 5));
  EXPECT_EQ(result.action, ReleaseAction::Redraw);
  EXPECT_EQ(set.encodeLine(Line::A), "#5#156#" + kTime);
  EXPECT_EQ(icons(Line::A), "....H...............");
  EXPECT_FALSE(set.kindAvailable(ElementKind::Time));
  EXPECT_FALSE(set.unchanged());
  EXPECT_EQ(set.remainingChars(Line::A), 11);
  EXPECT_FALSE(drag.active());
  EXPECT_EQ(drag.cursor(), DragController::kCursorNormal);
}

// Each case lifts the time from B2, previews it at A2, then releases it elsewhere. The time goes
// back and the set stays unchanged, so the next case can lift it again. The trash-zone flag alone,
// with no control under the pointer, does not discard the element.
TEST_F(DragControllerTest, GridElementReleasedOffTheSlotsGoesBackToItsOrigin) {
  load(Line::A, kXyz);
  load(Line::B, "#2#156#" + kTime);
  const std::string before = records();
  struct Case {
    const char* name;
    PointerPlace place;
  } cases[] = {
      {"outside both lines", placeOn(Target::Other)},
      {"no control", placeOn(Target::Nowhere)},
      {"between slots of line A", placeOn(Target::GridBox, Line::A)},
      {"between slots of line B", placeOn(Target::Other, Line::B)},
      {"trash zone but no control", {Target::Nowhere, std::nullopt, 0, true}},
      {"a time on the text box", placeOn(Target::TextBox)},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(press(slotPlace(Line::B, 2))) << c.name;
    drag.hover(slotPlace(Line::A, 2));  // a preview that the release must take back
    EXPECT_EQ(drag.release(c.place).action, ReleaseAction::Redraw) << c.name;
    EXPECT_EQ(records(), before) << c.name;
    EXPECT_EQ(icons(Line::B), ".H..................") << c.name;
    EXPECT_EQ(drag.trashIcon(), DragController::kTrashIcon) << c.name;
    EXPECT_TRUE(set.unchanged()) << c.name;
  }
}

// The text at position 4 keeps its place after the time at 3 is discarded; nothing shifts left.
TEST_F(DragControllerTest, TrashDiscardsTheElementAndFreesItsKind) {
  load(Line::A, "#3#156#" + kTime + "#4#162#\"A\"");
  ASSERT_TRUE(press(slotPlace(Line::A, 3)));
  drag.hover(trashPlace());
  EXPECT_EQ(drag.trashIcon(), DragController::kTrashOpenIcon);
  EXPECT_EQ(drag.release(trashPlace()).action, ReleaseAction::Redraw);
  EXPECT_EQ(set.encodeLine(Line::A), "#4#162#\"A\"");
  EXPECT_TRUE(set.kindAvailable(ElementKind::Time));
  EXPECT_FALSE(set.unchanged());
  EXPECT_EQ(drag.trashIcon(), DragController::kTrashIcon);
  EXPECT_EQ(icons(Line::A), "...X................");
}

// The text keeps its inner blank on the way to the box, and D stays at position 5.
TEST_F(DragControllerTest, GridTextDroppedOnTheTextBoxLeavesTheGrid) {
  load(Line::A, "#2#162#\"AB C\"#5#162#\"D\"");
  ASSERT_TRUE(press(slotPlace(Line::A, 2)));
  const ReleaseResult result = drag.release(placeOn(Target::TextBox));
  EXPECT_EQ(result.action, ReleaseAction::PutInTextBox);
  EXPECT_EQ(result.text, "AB C");
  EXPECT_EQ(set.encodeLine(Line::A), "#5#162#\"D\"");
  EXPECT_FALSE(set.unchanged());
}

TEST_F(DragControllerTest, TextTheBoxCannotHoldGoesBackToItsOrigin) {
  // Longer than the box, as a file made elsewhere may hold.
  const std::string record = "#1#162#\"ABCDEFGHIJKLMNOPQRSTU\"";
  load(Line::A, record);
  ASSERT_TRUE(press(slotPlace(Line::A, 1)));
  EXPECT_EQ(drag.release(placeOn(Target::TextBox)).action, ReleaseAction::Redraw);
  // These 21 characters do not fit the box, so the text returns to A1 and the record is as loaded.
  EXPECT_EQ(set.encodeLine(Line::A), record);
}

// A palette text released on the text box places nothing: both lines stay empty and the set stays
// unchanged.
TEST_F(DragControllerTest, PaletteTextDroppedOnTheTextBoxIsDropped) {
  ASSERT_TRUE(press(placeOn(Target::TextSource)));
  EXPECT_EQ(drag.release(placeOn(Target::TextBox)).action, ReleaseAction::Redraw);
  EXPECT_EQ(records(), "|");
  EXPECT_TRUE(set.unchanged());
}

// The preview at A2 shifts the text, moving onto the grid box takes the preview back, and the
// release there leaves A2's text, the unchanged flag and the numbering kind as they were.
TEST_F(DragControllerTest, PaletteElementReleasedBetweenSlotsChangesNothing) {
  load(Line::A, "#2#162#\"A\"");
  ASSERT_TRUE(press(placeOn(Target::NumberingSource)));
  drag.hover(slotPlace(Line::A, 2));
  drag.hover(placeOn(Target::GridBox, Line::A));
  drag.release(placeOn(Target::GridBox, Line::A));
  EXPECT_EQ(records(), "#2#162#\"A\"|");
  EXPECT_TRUE(set.unchanged());
  EXPECT_TRUE(set.kindAvailable(ElementKind::Numbering));
}

// With X, Y, Z at 1 to 3 and W at 5, a preview at A2 keeps Y in slot 2 under the placeholder and
// shifts Y and Z to 3 and 4. The empty slot 4 absorbs the shift, so W stays at 5. Every way of
// leaving must give back the exact record.
TEST_F(DragControllerTest, HoverShiftsNeighboursAndLeavingRestoresTheLineExactly) {
  struct Case {
    const char* name;
    PointerPlace away;
  } cases[] = {
      {"between slots", placeOn(Target::GridBox, Line::A)},
      {"outside the lines", placeOn(Target::Other)},
      {"off the window", placeOn(Target::Nowhere)},
      {"the trash", trashPlace()},
      {"a slot of the other line", slotPlace(Line::B, 4)},
  };
  for (const Case& c : cases) {
    load(Line::A, kXyz + "#5#162#\"W\"");
    const std::string before = set.encodeLine(Line::A);
    ASSERT_TRUE(press(placeOn(Target::TimeSource)));
    drag.hover(slotPlace(Line::A, 2));
    EXPECT_EQ(icons(Line::A), "X_XXX...............") << c.name;
    EXPECT_EQ(set.encodeLine(Line::A),
              "#1#162#\"X\"#2#162#\"Y\"#3#162#\"Y\"#4#162#\"Z\"#5#162#\"W\"")
        << c.name;
    drag.hover(c.away);
    EXPECT_EQ(set.encodeLine(Line::A), before) << c.name;
    EXPECT_EQ(icons(Line::A), "XXX.X...............") << c.name;
    drag.cancel(false);
    EXPECT_EQ(set.encodeLine(Line::A), before) << c.name;
  }
}

// Each hover starts from the loaded line, not from the previous preview: hovering 3 after 1 shifts
// only Z, and the empty slot 6 shifts nothing. The release at 3 inserts there even though the last
// hover was at 6, moving Z to 4.
TEST_F(DragControllerTest, HoverFromSlotToSlotStartsFromTheLineAsItWas) {
  load(Line::A, kXyz);
  ASSERT_TRUE(press(placeOn(Target::TextSource)));
  drag.hover(slotPlace(Line::A, 1));
  EXPECT_EQ(icons(Line::A), "_XXX................");
  drag.hover(slotPlace(Line::A, 3));
  EXPECT_EQ(icons(Line::A), "XX_X................");
  drag.hover(slotPlace(Line::A, 6));
  EXPECT_EQ(icons(Line::A), "XXX.._..............");
  drag.release(slotPlace(Line::A, 3));
  EXPECT_EQ(set.encodeLine(Line::A), "#1#162#\"X\"#2#162#\"Y\"#3#162#\"ABC\"#4#162#\"Z\"");
  EXPECT_EQ(icons(Line::A), "XXXX................");
}

// The origin slot 3 is emptied on press, so the preview at 1 shifts X and Y into 2 and 3 without
// leaving a gap.
TEST_F(DragControllerTest, GridElementMovedOntoAnOccupiedSlotOfItsLine) {
  load(Line::A, kXyz);
  ASSERT_TRUE(press(slotPlace(Line::A, 3)));
  drag.hover(slotPlace(Line::A, 1));
  EXPECT_EQ(icons(Line::A), "_XX.................");
  drag.release(slotPlace(Line::A, 1));
  EXPECT_EQ(set.encodeLine(Line::A), "#1#162#\"Z\"#2#162#\"X\"#3#162#\"Y\"");
}

// The 16 characters at A1 leave 4 free, so a time at A2 would need 5 and is refused: a warning,
// the no-fit cursor and a placeholder appear. The release then returns the time to B1, leaving the
// records and the 4 free characters as before.
TEST_F(DragControllerTest, TooWideHoverWarnsAndTheReleaseLeavesTheImprintAsBefore) {
  load(Line::A, kLong);
  load(Line::B, "#1#156#" + kTime);
  const std::string before = records();
  ASSERT_TRUE(press(slotPlace(Line::B, 1)));
  drag.hover(slotPlace(Line::A, 2));
  EXPECT_TRUE(drag.warningVisible());
  EXPECT_EQ(drag.warningText(), "Zu Viele Zeichen");
  EXPECT_EQ(drag.cursor(), DragController::kCursorNoFit);
  EXPECT_EQ(icons(Line::A), "X_..................");

  // A slot where it fits takes the warning away again.
  drag.hover(slotPlace(Line::B, 5));
  EXPECT_FALSE(drag.warningVisible());
  EXPECT_EQ(drag.cursor(), DragController::kCursorFits);

  drag.hover(slotPlace(Line::A, 2));
  EXPECT_TRUE(drag.warningVisible());
  drag.release(slotPlace(Line::A, 2));
  EXPECT_EQ(records(), before);
  EXPECT_FALSE(drag.warningVisible());
  EXPECT_EQ(drag.cursor(), DragController::kCursorNormal);
  EXPECT_EQ(set.remainingChars(Line::A), 4);
}

TEST_F(DragControllerTest, FullLineShowsNoPlaceholderAndRefusesTheDrop) {
  std::string full;
  // Twenty one-blank texts fill line A, so the hover shows no placeholder and the release returns
  // the time to B1.
  for (int p = 1; p <= kPositionsPerLine; ++p) full += "#" + std::to_string(p) + "#162#\" \"";
  load(Line::A, full);
  load(Line::B, "#1#156#" + kTime);
  const std::string before = records();
  ASSERT_TRUE(press(slotPlace(Line::B, 1)));
  drag.hover(slotPlace(Line::A, 5));
  EXPECT_EQ(icons(Line::A), std::string(kPositionsPerLine, 'X'));
  drag.release(slotPlace(Line::A, 5));
  EXPECT_EQ(records(), before);
}

// Both cancels take back the preview first. With the trash-zone flag set, the lifted Z is
// discarded; without it, Z returns to 3.
TEST_F(DragControllerTest, CancelTakesThePreviewBackBeforeActing) {
  struct Case {
    bool inTrashZone;
    const char* lineA;
  } cases[] = {
      // Back at its origin; the preview had shifted Y into it.
      {false, "#1#162#\"X\"#2#162#\"Y\"#3#162#\"Z\""},
      // Discarded; the rest of the line as it was.
      {true, "#1#162#\"X\"#2#162#\"Y\""},
  };
  for (const Case& c : cases) {
    load(Line::A, kXyz);
    ASSERT_TRUE(press(slotPlace(Line::A, 3)));
    drag.hover(slotPlace(Line::A, 1));
    EXPECT_EQ(drag.cancel(c.inTrashZone).action, ReleaseAction::Redraw);
    EXPECT_EQ(set.encodeLine(Line::A), c.lineA) << c.inTrashZone;
    EXPECT_FALSE(drag.active());
    EXPECT_EQ(drag.trashIcon(), DragController::kTrashIcon);
  }
}

// Released over line B, line A's preview is taken back before Z lands at B5. The second drag must
// not bring that old preview back over A1, which has been cleared since.
TEST_F(DragControllerTest, ReleaseAwayFromThePreviewedLineRestoresItToo) {
  load(Line::A, kXyz);
  ASSERT_TRUE(press(slotPlace(Line::A, 3)));
  drag.hover(slotPlace(Line::A, 1));
  // Released over line B without a move there first.
  drag.release(slotPlace(Line::B, 5));
  EXPECT_EQ(records(), "#1#162#\"X\"#2#162#\"Y\"|#5#162#\"Z\"");

  // Nothing of that drag's preview comes back over later changes.
  set.clearPosition({Line::A, 1});
  ASSERT_TRUE(press(slotPlace(Line::B, 5)));
  drag.hover(placeOn(Target::Other));
  drag.release(placeOn(Target::Other));
  EXPECT_EQ(records(), "#2#162#\"Y\"|#5#162#\"Z\"");
}

// Hovering the trash removes the preview and its placeholder together, leaving X, Y and Z at 1 to
// 3.
TEST_F(DragControllerTest, PlaceholderGoesWithThePreviewItReserved) {
  load(Line::A, kXyz);
  ASSERT_TRUE(press(placeOn(Target::TextSource)));
  drag.hover(slotPlace(Line::A, 2));
  EXPECT_EQ(icons(Line::A), "X_XX................");
  drag.hover(trashPlace());
  EXPECT_EQ(icons(Line::A), "XXX.................");
  // Back on the same slot the preview is made again.
  drag.hover(slotPlace(Line::A, 2));
  EXPECT_EQ(icons(Line::A), "X_XX................");
}

// Moving from line B to line A restores B and shows the warning, since the time does not fit
// beside the long text.
TEST_F(DragControllerTest, WarningFollowsTheFitTestWhenMovingBetweenLines) {
  load(Line::A, kLong);
  load(Line::B, "#1#162#\"X\"#2#162#\"Y\"");
  ASSERT_TRUE(press(placeOn(Target::TimeSource)));
  drag.hover(slotPlace(Line::B, 1));
  EXPECT_FALSE(drag.warningVisible());
  drag.hover(slotPlace(Line::A, 2));
  EXPECT_EQ(set.encodeLine(Line::B), "#1#162#\"X\"#2#162#\"Y\"");
  EXPECT_TRUE(drag.warningVisible());
  EXPECT_EQ(drag.cursor(), DragController::kCursorNoFit);
}

// From the warning at A5, moving onto the grid box removes the placeholder and the warning, and
// the cursor goes back to fits.
TEST_F(DragControllerTest, LeavingAReservedEmptySlotEndsTheWarning) {
  load(Line::A, kLong);
  ASSERT_TRUE(press(placeOn(Target::TimeSource)));
  drag.hover(slotPlace(Line::A, 5));
  ASSERT_TRUE(drag.warningVisible());
  drag.hover(placeOn(Target::GridBox, Line::A));
  EXPECT_FALSE(drag.warningVisible());
  EXPECT_EQ(drag.cursor(), DragController::kCursorFits);
  EXPECT_EQ(icons(Line::A), "X...................");
}

// Without a press, hover and release leave line A and the unchanged flag as loaded, and release
// reports no action.
TEST_F(DragControllerTest, EventsWithoutADragChangeNothing) {
  load(Line::A, kXyz);
  drag.hover(slotPlace(Line::A, 1));
  EXPECT_EQ(drag.release(slotPlace(Line::A, 1)).action, ReleaseAction::None);
  EXPECT_EQ(set.encodeLine(Line::A), kXyz);
  EXPECT_TRUE(set.unchanged());
}

}  // namespace
}  // namespace k36
