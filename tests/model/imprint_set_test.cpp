// Editing rules of the current imprint: widths, limits, making room, records.
#include "model/imprint_set.h"

#include <gtest/gtest.h>

#include "model/preview.h"
#include "model/string_table.h"

namespace k36 {
namespace {

constexpr const char* kTime = "h1+h2+\":\"+m1+m2";
constexpr const char* kDate = "d1+d2+\".\"+mo1+mo2+\".\"+y1+y2+y3+y4";
constexpr const char* kNumbering = "n3+n4+n5+n6+n7+n8";

// Members are initialized in declaration order, so the string table and the preview exist before
// the set built from them; every test starts with an empty set and an empty move journal.
class ImprintSetTest : public ::testing::Test {
 protected:
  StringTable strings = StringTable::german();
  Preview preview{strings};
  ImprintSet set{preview, strings};
  MoveJournal moves;

  // The carried element is built with its third field empty, and any shifts the drop makes are
  // appended to moves.
  bool drop(ElementKind kind, const std::string& expression, Line line, int position) {
    return set.dropElement({kind, expression, std::nullopt}, {line, position}, moves);
  }
  // ASSERT inside a void helper only returns from the helper, so the test keeps running after a
  // failed drop; fill places a one-character text at each position given.
  void fill(Line line, std::initializer_list<int> positions) {
    for (int p : positions) ASSERT_TRUE(drop(ElementKind::Text, "\"A\"", line, p)) << p;
  }
  // Gives one character per position, '.' for empty and 'x' for occupied; the expected maps in
  // these tests are 20 characters long, one for each position of a line.
  std::string occupied(Line line) const {
    std::string map;
    for (const auto& position : set.line(line)) map += position.empty() ? '.' : 'x';
    return map;
  }
};

// A text counts the bytes between its quotes; the other kinds count their joins plus one, so kTime
// with 4 joins is 5 wide and the same time with a quoted join has 5 joins and is 6 wide.
TEST_F(ImprintSetTest, ElementWidthCountsTextBytesAndTokens) {
  struct Case {
    ElementKind kind;
    const char* expression;
    int width;
  } cases[] = {
      {ElementKind::Text, "\"ABCD\"", 4},
      {ElementKind::Text, "\"A\"", 1},
      {ElementKind::Date1, "d1+d2+\".\"+mo1+mo2", 5},
      {ElementKind::Time, kTime, 5},
      // Every join counts, also one inside a literal.
      {ElementKind::Time, "h1+h2+\"+\"+m1+m2", 6},
      {ElementKind::Numbering, "n8", 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ImprintSet::elementWidth(c.kind, c.expression), c.width) << c.expression;
}

// The three empty positions before "ABC" become blank literals, so 20 - 6 leaves 14; on line B
// nothing precedes the time and the empty positions after it are not counted, so 20 - 5 leaves 15.
TEST_F(ImprintSetTest, LeadingEmptyPositionsCountAsBlanksTrailingOnesDoNot) {
  ASSERT_TRUE(drop(ElementKind::Text, "\"ABC\"", Line::A, 4));
  EXPECT_EQ(set.lineExpression(Line::A), "\" \"+\" \"+\" \"+\"ABC\"");
  EXPECT_EQ(set.renderedLine(Line::A), "   ABC");
  EXPECT_EQ(set.remainingChars(Line::A), 14);

  ASSERT_TRUE(drop(ElementKind::Time, kTime, Line::B, 1));
  EXPECT_EQ(set.lineExpression(Line::B), kTime);
  EXPECT_EQ(set.remainingChars(Line::B), 15);
}

// "A&B" counts as three characters, so 20 - 3 leaves 17.
TEST_F(ImprintSetTest, AmpersandTakesOnePosition) {
  ASSERT_TRUE(drop(ElementKind::Text, "\"A&B\"", Line::A, 1));
  EXPECT_EQ(set.renderedLine(Line::A), "A&B");
  EXPECT_EQ(set.remainingChars(Line::A), 17);
}

// With 5 to 8 filled, 9 is the first free position after the target, so the texts shift up by one
// to make 5 free; the journal starts with 8 -> 9, the far end first, so no element lands on one
// not yet moved.
TEST_F(ImprintSetTest, MakeRoomShiftsTowardsFirstEmptyPositionAfterTarget) {
  fill(Line::A, {5, 6, 7, 8});
  ASSERT_TRUE(drop(ElementKind::Time, kTime, Line::A, 5));
  EXPECT_EQ(occupied(Line::A), "....xxxxx...........");
  EXPECT_EQ(set.at({Line::A, 5}).kind, ElementKind::Time);
  ASSERT_EQ(moves.size(), 4u);
  EXPECT_EQ(moves.front().source, 8);
  EXPECT_EQ(moves.front().destination, 9);
}

// Positions 3 to 20 and 1 are filled, leaving 2 as the only empty one, so the drop on 10 must
// shift backwards: eight moves, 3 -> 2 up to 10 -> 9.
TEST_F(ImprintSetTest, MakeRoomShiftsBackwardsWhenNothingIsFreeAfterTarget) {
  ImprintSet& s = set;
  for (int p = 3; p <= 20; ++p) ASSERT_TRUE(drop(ElementKind::Text, "\" \"", Line::A, p));
  ASSERT_TRUE(drop(ElementKind::Text, "\"X\"", Line::A, 1));
  // Position 2 is the only empty one: 3 moves to 2 ... 10 to 9, the new one lands on 10.
  ASSERT_TRUE(drop(ElementKind::Text, "\"Y\"", Line::A, 10));
  EXPECT_EQ(occupied(Line::A), std::string(20, 'x'));
  EXPECT_EQ(s.at({Line::A, 10}).expression, "\"Y\"");
  EXPECT_EQ(moves.size(), 8u);
}

// Taking the time from B2 makes its kind available while it is carried; the refused drop on the
// full line puts it back on B2, makes the kind unavailable again and leaves A7 as it was.
TEST_F(ImprintSetTest, FullLineRefusesAndGridElementReturnsToOrigin) {
  for (int p = 1; p <= 20; ++p) ASSERT_TRUE(drop(ElementKind::Text, "\" \"", Line::A, p));
  ASSERT_TRUE(drop(ElementKind::Time, kTime, Line::B, 2));
  auto carried = set.takeElement({Line::B, 2});
  ASSERT_TRUE(carried);
  EXPECT_TRUE(set.kindAvailable(ElementKind::Time));
  EXPECT_FALSE(set.dropElement(*carried, {Line::A, 7}, moves));
  EXPECT_EQ(set.at({Line::B, 2}).expression, kTime);
  EXPECT_FALSE(set.kindAvailable(ElementKind::Time));
  EXPECT_EQ(set.at({Line::A, 7}).expression, "\" \"");
}

// Time is single use: placing it blocks the kind, another kind stays free, and clearing its
// position frees it again.
TEST_F(ImprintSetTest, SingleUseKindsAreAvailableOnlyWhileNotPlaced) {
  ASSERT_TRUE(drop(ElementKind::Time, kTime, Line::B, 3));
  EXPECT_FALSE(set.kindAvailable(ElementKind::Time));
  EXPECT_TRUE(set.kindAvailable(ElementKind::Date1));
  set.clearPosition({Line::B, 3});
  EXPECT_TRUE(set.kindAvailable(ElementKind::Time));
}

// Line A holds 15 + 2 = 17 characters, so the 5-wide time cannot fit in 20; the encoded line equal
// to before shows that the shifts the drop made were undone, and the time stays available.
TEST_F(ImprintSetTest, TooWideDropIsUndoneWithTheMovesItMade) {
  ASSERT_TRUE(drop(ElementKind::Text, "\"ABCDEFGHIJKLMNO\"", Line::A, 1));
  ASSERT_TRUE(drop(ElementKind::Text, "\"XY\"", Line::A, 2));
  const std::string before = set.encodeLine(Line::A);
  EXPECT_FALSE(drop(ElementKind::Time, kTime, Line::A, 2));
  EXPECT_EQ(set.encodeLine(Line::A), before);
  EXPECT_EQ(set.reasonText(), "Zu Viele Zeichen");
  EXPECT_TRUE(set.kindAvailable(ElementKind::Time));
}

TEST_F(ImprintSetTest, UndoneMoveWithinALineKeepsTheNeighbourThatFilledTheOrigin) {
  // An over-long line as a file made elsewhere may hold: every drop is undone.
  // Taking "C" empties 3; dropping it on 1 shifts 2 -> 3 into the origin and 1 -> 2.
  const std::string record = "#1#162#\"ABCDEFGHIJKLMNOPQRSTU\"#2#162#\"B\"#3#162#\"C\"";
  // This record already holds more than 20 characters, so the drop below is refused whatever room
  // it makes.
  ASSERT_TRUE(set.decodeLine(Line::A, record));
  auto carried = set.takeElement({Line::A, 3});
  ASSERT_TRUE(carried);
  EXPECT_FALSE(set.dropElement(*carried, {Line::A, 1}, moves));
  EXPECT_EQ(set.encodeLine(Line::A), record);
}

// The loaded text is 22 characters long, so 20 - 22 gives -2; remainingChars is read only after
// rebuildLines, which the test calls after the decode and after the clear.
TEST_F(ImprintSetTest, OverlongLoadedLineRefusesDropsButAllowsClearing) {
  ASSERT_TRUE(set.decodeLine(Line::A, "#1#162#\"ABCDEFGHIJKLMNOPQRSTUV\""));
  set.rebuildLines();
  EXPECT_EQ(set.remainingChars(Line::A), -2);
  EXPECT_FALSE(drop(ElementKind::Text, "\"A\"", Line::A, 5));
  EXPECT_TRUE(set.at({Line::A, 5}).empty());
  set.clearPosition({Line::A, 1});
  set.rebuildLines();
  EXPECT_EQ(set.remainingChars(Line::A), 20);
}

// Time 3 blocks, date 5 and five texts 5 give 13; two more texts reach 15, which is still under
// the limit.
TEST_F(ImprintSetTest, BlockLimitCountsBothLines) {
  // Time (3 blocks) and a four-digit date (5) on line A, five texts on line B.
  ASSERT_TRUE(drop(ElementKind::Time, kTime, Line::A, 1));
  ASSERT_TRUE(drop(ElementKind::Date1, kDate, Line::A, 2));
  for (int p = 1; p <= 5; ++p) ASSERT_TRUE(drop(ElementKind::Text, "\"A\"", Line::B, p));
  EXPECT_EQ(preview.blockCount(Line::A) + preview.blockCount(Line::B), 13);
  ASSERT_TRUE(drop(ElementKind::Text, "\"B\"", Line::B, 6));
  ASSERT_TRUE(drop(ElementKind::Text, "\"C\"", Line::B, 7));
  EXPECT_EQ(preview.blockCount(Line::A) + preview.blockCount(Line::B), 15);
  EXPECT_FALSE(set.blocksOver());
  // The 16th block raises the flag; an element after it no longer fits.
  ASSERT_TRUE(drop(ElementKind::Text, "\"D\"", Line::B, 8));
  EXPECT_TRUE(set.blocksOver());
  EXPECT_FALSE(drop(ElementKind::Text, "\"E\"", Line::B, 9));
  EXPECT_EQ(set.reasonText(),
            "Zu Viele Bl\xF6"
            "cke");
}

// Twelve texts on each line would pass the block limit if line A still counted, so every drop
// succeeding on B shows the cleared and rebuilt line adds nothing.
TEST_F(ImprintSetTest, EmptiedLineNoLongerCountsTowardsTheBlockLimit) {
  for (int p = 1; p <= 12; ++p) ASSERT_TRUE(drop(ElementKind::Text, "\"A\"", Line::A, p));
  for (int p = 1; p <= 12; ++p) set.clearPosition({Line::A, p});
  set.rebuildLines();
  for (int p = 1; p <= 12; ++p) EXPECT_TRUE(drop(ElementKind::Text, "\"A\"", Line::B, p)) << p;
}

// The fit test counts the carried time at the reserved slot: 16 + 5 = 21 does not fit on line A,
// while line B is empty and takes it.
TEST_F(ImprintSetTest, FitTestCountsTheReservedSlotAsTheCarriedElement) {
  ASSERT_TRUE(drop(ElementKind::Text, "\"ABCDEFGHIJKLMNOP\"", Line::A, 1));
  CarriedElement time{ElementKind::Time, kTime, std::nullopt};
  EXPECT_FALSE(set.rebuildLines(RebuildMode::FitTest, &time, SlotRef{Line::A, 2}).fits);
  EXPECT_EQ(set.reasonText(), "Zu Viele Zeichen");
  EXPECT_TRUE(set.rebuildLines(RebuildMode::FitTest, &time, SlotRef{Line::B, 2}).fits);
}

// Position 25 is dropped without failing, a position that does not rise ends the read, and leading
// zeros vanish on re-encoding; a missing field, an unknown or non-numeric kind, a missing leading
// '#' or an expression the check refuses fails the decode.
TEST_F(ImprintSetTest, DecodeLineRecords) {
  struct Case {
    const char* record;
    bool ok;
    const char* encoded;  // the line as it reads back
  } cases[] = {
      {"#3#156#h1+h2+\":\"+m1+m2", true, "#3#156#h1+h2+\":\"+m1+m2"},
      {"", true, ""},
      {"#25#162#\"A\"", true, ""},
      {"#5#162#\"A\"#2#162#\"B\"", true, "#5#162#\"A\""},
      {"#1#214#n8#1#162#\"X\"", true, "#1#214#n8"},
      {"#03#162#\"A\"", true, "#3#162#\"A\""},
      {"#3#156", false, nullptr},
      {"#3##x", false, nullptr},
      {"#3#999#x", false, nullptr},
      {"#3#abc#x", false, nullptr},
      {"3#156#h1", false, nullptr},
      {"#1#156#h1+h3", false, nullptr},
      {"#1#211#h1+h2", false, nullptr},
      {"#1#156#h1+h2+", false, nullptr},
      {"#99999999999999999999#162#\"A\"", true, ""},
  };
  for (const auto& c : cases) {
    // A fresh set per case keeps the result of one decode from showing in the next.
    ImprintSet fresh{preview, strings};
    EXPECT_EQ(fresh.decodeLine(Line::A, c.record), c.ok) << c.record;
    if (c.ok) {
      EXPECT_EQ(fresh.encodeLine(Line::A), c.encoded) << c.record;
    }
  }
}

// The positions before the damage are read; those from it on stay as they were.
TEST_F(ImprintSetTest, DamagedRecordReadsUpToTheDamage) {
  // Both records break at position 5; positions 1 to 4 are rewritten from the record (only 2 holds
  // B), while 5 and 6 keep their texts from before.
  for (const char* record : {"#2#162#\"B\"#5#156#h1+h3", "#2#162#\"B\"#5#999#x"}) {
    set.clearAll();
    fill(Line::A, {1, 2, 3, 4, 5, 6});
    EXPECT_FALSE(set.decodeLine(Line::A, record)) << record;
    std::string texts;
    for (const auto& position : set.line(Line::A))
      texts += position.empty() ? '.' : position.expression[1];
    EXPECT_EQ(texts, ".B..AA..............") << record;
  }
}

// The time occupies only position 3 although it is five wide, and the text on 1 is gone because
// the decode rewrites the positions before its entries.
TEST_F(ImprintSetTest, DecodedTimeOccupiesOnlyItsPosition) {
  ASSERT_TRUE(drop(ElementKind::Text, "\"Z\"", Line::A, 1));
  ASSERT_TRUE(set.decodeLine(Line::A, "#3#156#h1+h2+\":\"+m1+m2"));
  EXPECT_EQ(occupied(Line::A), "..x.................");
  EXPECT_FALSE(set.kindAvailable(ElementKind::Time));
}

TEST_F(ImprintSetTest, EncodeThenDecodeGivesTheSameLine) {
  ASSERT_TRUE(drop(ElementKind::Text, "\"AB\"", Line::A, 1));
  ASSERT_TRUE(drop(ElementKind::Time, kTime, Line::A, 4));
  ASSERT_TRUE(drop(ElementKind::Numbering, kNumbering, Line::A, 10));
  // Each entry is written as #position#kind#expression, joined with no separator between entries.
  const std::string record = set.encodeLine(Line::A);
  EXPECT_EQ(record, "#1#162#\"AB\"#4#156#h1+h2+\":\"+m1+m2#10#214#n3+n4+n5+n6+n7+n8");
  ImprintSet copy{preview, strings};
  ASSERT_TRUE(copy.decodeLine(Line::A, record));
  EXPECT_EQ(copy.line(Line::A), set.line(Line::A));
}

TEST_F(ImprintSetTest, NavigationStopsAtTheFirstAndLastImprint) {
  struct Case {
    int imprint;
    bool previous, next;
  } cases[] = {
      {1, false, true}, {2, true, true}, {3, true, true}, {4, true, false}, {5, false, false}};
  // The previous and next flags are both set only for imprints 2 and 3; 1 has no previous, 4 has
  // no next, and 5 has neither.
  for (const auto& c : cases) {
    const auto state = ImprintSet::navigationState(c.imprint);
    EXPECT_EQ(state.previous, c.previous) << c.imprint;
    EXPECT_EQ(state.next, c.next) << c.imprint;
  }
  set.setCurrentImprint("3");
  EXPECT_EQ(set.caption(), "Abdruck  28");
}

TEST_F(ImprintSetTest, CommittedChangesClearUnchanged) {
  EXPECT_TRUE(set.unchanged());
  // Any committed drop clears the unchanged flag.
  ASSERT_TRUE(drop(ElementKind::Text, "\"A\"", Line::A, 1));
  EXPECT_FALSE(set.unchanged());
}

// The snapshot holds the time on B3 and an empty line A; two leading blanks plus 5 leave 13 on
// line B after the restore.
TEST_F(ImprintSetTest, RestoredSnapshotBringsBackLinesCountersAndKinds) {
  ASSERT_TRUE(drop(ElementKind::Time, kTime, Line::B, 3));
  const Imprint before = set.imprint();
  ASSERT_TRUE(drop(ElementKind::Text, "\"ABCDEF\"", Line::A, 2));
  set.clearPosition({Line::B, 3});
  set.rebuildLines();
  set.setUnchanged(true);

  set.restoreImprint(before);
  EXPECT_EQ(set.imprint(), before);
  EXPECT_EQ(occupied(Line::A), "....................");
  EXPECT_EQ(set.remainingChars(Line::B), 13);
  EXPECT_EQ(set.renderedLine(Line::B), "  hh:mm");
  EXPECT_FALSE(set.kindAvailable(ElementKind::Time));
  // Brought back, the time must be stored again.
  EXPECT_FALSE(set.unchanged());

  // Restoring what is already there is no edit.
  set.setUnchanged(true);
  // Restoring the same snapshot again changes no line, so the flag set just before stays set.
  set.restoreImprint(before);
  EXPECT_TRUE(set.unchanged());
}

}  // namespace
}  // namespace k36
