// The context menu's entries and commands, and the double-click on the palette.
#include "composer/context_menu.h"

#include <gtest/gtest.h>

#include "composer/composer_fixture.h"
#include "shared/control_ids.h"
#include "shared/string_ids.h"

namespace k36 {
namespace {

using test::kTime;
using test::placeOn;
using test::slotPlace;

// The model is built over the fixture's imprint set, and the command tests check the clearing
// directly on that set.
class ContextMenuTest : public test::ComposerTest {
 protected:
  ContextMenuModel menu{set};
};

// Each source opens its own enabled properties entry. A slot opens Clear position, which is
// enabled and highlights that slot only when the slot is filled. The grid box shows Clear position
// greyed. Places between slots, the text box and nowhere open no menu.
TEST_F(ContextMenuTest, EntryDependsOnThePlaceUnderThePointer) {
  load(Line::B, "#3#156#" + kTime + "#4#162#\"A\"");
  struct Case {
    const char* name;
    PointerPlace place;
    int textId;  // 0: no menu
    int command;
    bool enabled;
    int highlightIcon;  // 0: no slot highlighted
  } cases[] = {
      {"text source", placeOn(Target::TextSource), kStrAllowedChars, kCmdAllowedCharacters, true,
       0},
      {"time source", placeOn(Target::TimeSource), kStrPropertiesTime, kCmdTimeProperties, true, 0},
      {"date 1 source", placeOn(Target::Date1Source), kStrPropertiesDate, kCmdDate1Properties, true,
       0},
      {"date 2 source", placeOn(Target::Date2Source), kStrPropertiesDate, kCmdDate2Properties, true,
       0},
      {"numbering source", placeOn(Target::NumberingSource), kStrPropertiesNumbering,
       kCmdNumberingProperties, true, 0},
      {"slot with a time", slotPlace(Line::B, 3), kStrClearPosition, kCmdClearPosition, true, 221},
      {"slot with a text", slotPlace(Line::B, 4), kStrClearPosition, kCmdClearPosition, true, 147},
      {"empty slot", slotPlace(Line::B, 5), kStrClearPosition, kCmdClearPosition, false, 0},
      {"grid box", placeOn(Target::GridBox), kStrClearPosition, kCmdClearPosition, false, 0},
      {"between slots", placeOn(Target::Other, Line::B), 0, 0, false, 0},
      {"text box", placeOn(Target::TextBox), 0, 0, false, 0},
      {"nowhere", placeOn(Target::Nowhere), 0, 0, false, 0},
  };
  // Each case opens the menu afresh, and whether an entry exists must agree with a nonzero textId
  // before any field is compared.
  for (const Case& c : cases) {
    const auto entry = menu.open(c.place, false);
    ASSERT_EQ(entry.has_value(), c.textId != 0) << c.name;
    if (!entry) continue;
    EXPECT_EQ(entry->textId, c.textId) << c.name;
    EXPECT_EQ(entry->command, c.command) << c.name;
    EXPECT_EQ(entry->enabled, c.enabled) << c.name;
    EXPECT_EQ(entry->highlight ? entry->highlight->icon : 0, c.highlightIcon) << c.name;
    if (entry->highlight) {
      // The highlighted slot is the one pointed at; every slot case lies on line B.
      EXPECT_EQ(entry->highlight->slot, (SlotRef{Line::B, c.place.position})) << c.name;
    }
  }
}

// With the drag flag set, neither a source nor a filled slot opens a menu.
TEST_F(ContextMenuTest, NoMenuWhileDragging) {
  load(Line::A, "#1#162#\"A\"");
  for (const PointerPlace& place : {placeOn(Target::TimeSource), slotPlace(Line::A, 1)})
    EXPECT_FALSE(menu.open(place, true));
}

// Before clearing, the time at B3 renders as two blanks plus hh:mm, seven characters, leaving 13.
// Afterwards the line is empty, all 20 characters are free, and the time kind can be placed again.
TEST_F(ContextMenuTest, ClearPositionEmptiesTheSubjectAndFreesItsKind) {
  load(Line::B, "#3#156#" + kTime);
  ASSERT_EQ(set.remainingChars(Line::B), 13);
  ASSERT_TRUE(menu.open(slotPlace(Line::B, 3), false));
  const CommandAction action = menu.command(kCmdClearPosition);
  EXPECT_TRUE(action.redraw);
  EXPECT_EQ(action.dialog, PropertyDialog::None);
  EXPECT_EQ(set.encodeLine(Line::B), "");
  EXPECT_TRUE(set.kindAvailable(ElementKind::Time));
  EXPECT_EQ(set.remainingChars(Line::B), 20);
  EXPECT_FALSE(set.unchanged());

  // The subject is used once.
  set.setUnchanged(true);
  // With no new open, the second command finds no subject, so nothing redraws and the unchanged
  // flag set just above stays true.
  EXPECT_FALSE(menu.command(kCmdClearPosition).redraw);
  EXPECT_TRUE(set.unchanged());
}

TEST_F(ContextMenuTest, GreyedClearPositionHasNoSubject) {
  load(Line::A, "#1#162#\"A\"");
  ASSERT_TRUE(menu.open(slotPlace(Line::A, 1), false));
  // A later menu on an empty slot replaces the subject.
  ASSERT_TRUE(menu.open(slotPlace(Line::A, 2), false));
  // The empty A2 replaced A1 as the subject, so the command clears nothing and A1's text and the
  // unchanged flag stay as loaded.
  EXPECT_FALSE(menu.command(kCmdClearPosition).redraw);
  EXPECT_EQ(set.encodeLine(Line::A), "#1#162#\"A\"");
  EXPECT_TRUE(set.unchanged());
}

// Commands are sent without opening a menu first. Ids next to the known ones open no dialog, and
// none of these commands redraws or empties the text box.
TEST_F(ContextMenuTest, CommandsOpenTheirDialogsWithTheirTitles) {
  struct Case {
    int command;
    PropertyDialog dialog;
    int titleId;
  } cases[] = {
      {kCmdAllowedCharacters, PropertyDialog::Text, kStrTitleText},
      {kCmdTimeProperties, PropertyDialog::Time, kStrTitleTime},
      {kCmdDate1Properties, PropertyDialog::Date, kStrTitleDate1},
      {kCmdDate2Properties, PropertyDialog::Date, kStrTitleDate2},
      {kCmdNumberingProperties, PropertyDialog::Numbering, kStrTitleNumbering},
      {kCmdTimeProperties + 1, PropertyDialog::None, 0},
      {kCmdClearPosition + 1, PropertyDialog::None, 0},
  };
  for (const Case& c : cases) {
    const CommandAction action = menu.command(c.command);
    EXPECT_EQ(action.dialog, c.dialog) << c.command;
    EXPECT_EQ(action.titleId, c.titleId) << c.command;
    EXPECT_FALSE(action.emptyTextBox) << c.command;
    EXPECT_FALSE(action.redraw) << c.command;
  }
}

// A double-click on a source gives the same dialog and title as that source's menu command. Only
// the text source also asks for the text box to be emptied, and a slot or the text box opens
// nothing.
TEST_F(ContextMenuTest, DoubleClickOnASourceActsAsItsCommand) {
  struct Case {
    Target target;
    PropertyDialog dialog;
    int titleId;
    bool emptyTextBox;
  } cases[] = {
      {Target::TextSource, PropertyDialog::Text, kStrTitleText, true},
      {Target::TimeSource, PropertyDialog::Time, kStrTitleTime, false},
      {Target::Date1Source, PropertyDialog::Date, kStrTitleDate1, false},
      {Target::Date2Source, PropertyDialog::Date, kStrTitleDate2, false},
      {Target::NumberingSource, PropertyDialog::Numbering, kStrTitleNumbering, false},
      {Target::Slot, PropertyDialog::None, 0, false},
      {Target::TextBox, PropertyDialog::None, 0, false},
  };
  for (const Case& c : cases) {
    const CommandAction action = menu.doubleClick(c.target);
    EXPECT_EQ(action.dialog, c.dialog);
    EXPECT_EQ(action.titleId, c.titleId);
    EXPECT_EQ(action.emptyTextBox, c.emptyTextBox);
  }
}

}  // namespace
}  // namespace k36
