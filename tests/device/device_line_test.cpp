// Section lines to device elements: fillers, gaps, tokens, and input that
// the program never writes itself.
#include "device/device_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace k36 {
namespace {

// One word per element: code, "x" length for everything but literals, the
// character of a literal in quotes, and "+" gap when there is one.
std::string summary(const ElementRow& row, int count) {
  // For a two-letter text with filler after it this gives e.g. "4x2 4x18", and a literal colon
  // reads "6':'".
  std::string text;
  // Only the first count records are read, capped at kElementsPerLine, since the count returned
  // can exceed the records written.
  for (int k = 0; k < std::min(count, kElementsPerLine); ++k) {
    const DeviceElement& element = row[static_cast<std::size_t>(k)];
    if (!text.empty()) text += ' ';
    text += std::to_string(static_cast<int>(element.code));
    if (element.code == DeviceElementCode::Literal)
      text += std::string("'") + element.literal + "'";
    else
      text += "x" + std::to_string(element.length);
    // A gap is printed on the element that carries it, which is the one following the empty
    // positions.
    if (element.gap != 0) text += "+" + std::to_string(element.gap);
  }
  return text;
}

// One case: a name, the section line to encode, and the summary its elements must give.
struct Case {
  const char* name;
  std::string line;
  std::string elements;
};

// Besides the summary, every row must hold an End record right after its last element and Empty
// records in all slots past that.
void expectLines(const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) {
    ElementRow row;
    // With false an empty line becomes filler; the empty-imprint test passes true to get
    // placeholders instead.
    const int count = encodeLineElements(c->line, false, row);
    EXPECT_EQ(summary(row, count), c->elements) << c->name;
    // An ASSERT here leaves expectLines at once, so row[count] is never read with a count beyond
    // the row.
    ASSERT_LE(count, kElementsPerLine) << c->name;
    EXPECT_EQ(row[static_cast<std::size_t>(count)].code, DeviceElementCode::End) << c->name;
    for (std::size_t k = static_cast<std::size_t>(count) + 1; k < row.size(); ++k)
      EXPECT_EQ(row[k].code, DeviceElementCode::Empty) << c->name << " record " << k;
  }
}

// Free positions at the line's start and end become filler elements, e.g. "first element at
// position 5" gives 4 filler, AB's 2 and 14 filler, 20 in all; free positions between elements
// give no filler but a gap on the element after them, and each literal of a format is an element
// of its own.
TEST(DeviceLine, LaysOutElementsFillersAndGaps) {
  const Case cases[] = {
      {"text and time", "[1A]#1#162#\"AB\"#4#156#h1+h2+\":\"+m1+m2", "4x2 10x2+26 6':' 11x2 4x11"},
      {"empty line beside a used one", "[1B]", "4x20"},
      {"first element at position 5", "[1A]#5#162#\"AB\"", "4x4 4x2 4x14"},
      {"gap after a three-character text", "[1A]#3#162#\"ABC\"#7#162#\"D\"", "4x2 4x3 4x1+39 4x11"},
      {"gap carried by a leading literal", "[1A]#3#162#\"A\"#6#156#\"*\"+h1+h2+\":\"+m1+m2",
       "4x2 4x1 6'*'+26 10x2 6':' 11x2 4x9"},
      {"AM/PM marker", "[1A]#1#156#am1+am2+ah1+ah2+\":\"+m1+m2", "19x2 10x2 6':' 11x2 4x13"},
      {"date 1", "[1A]#1#211#d1+d2+\".\"+mo1+mo2+\".\"+y1+y2+y3+y4", "7x2 6'.' 8x2 6'.' 9x4 4x10"},
      {"date 2, long month", "[1B]#1#242#d1+d2+\".\"+ao1+ao2+ao3+ao4+\" \"+y3+y4",
       "13x2 6'.' 14x4 6' ' 15x2 4x10"},
      {"numbering", "[1A]#2#214#n3+n4+n5+n6+n7+n8", "4x1 1x6 4x13"},
      {"line filled to the last position", "[1A]#1#162#\"ABCDEFGHIJKLMNOPQRST\"", "4x20"},
      {"element at position 20", "[1A]#20#162#\"A\"", "4x19 4x1"},
  };
  expectLines(std::begin(cases), std::end(cases));
}

TEST(DeviceLine, ElementStylesAndMarks) {
  ElementRow row;
  // A line with an AM/PM marker and hours at position 1 and numbering at position 6, followed by
  // filler.
  encodeLineElements("[1A]#1#156#am1+am2+h1+h2#6#214#n7+n8", false, row);
  // The marker takes the literal style, the hours the field style, the numbering its own style
  // with mark 1.
  EXPECT_EQ(row[0].style, kStyleLiteral);
  EXPECT_EQ(row[1].style, kStyleField);
  EXPECT_EQ(row[2].style, kStyleNumbering);
  EXPECT_EQ(row[2].numberingMark, 1);
  EXPECT_EQ(row[2].gap, 52);
  EXPECT_EQ(row[3].style, kStyleText);
  // The filler's text is as many blanks as its length, here ten.
  EXPECT_EQ(row[3].text, std::string(10, ' '));
  // Every element in this row gets the device font, whatever its style.
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(row[k].font, kDeviceFont);
}

TEST(DeviceLine, EmptyImprintBecomesTwoPlaceholders) {
  ElementRow row;
  // With the flag true an empty line gives exactly two placeholders, each ten underscores long,
  // and End follows in the third record.
  EXPECT_EQ(encodeLineElements("[2B]", true, row), 2);
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(row[k].code, DeviceElementCode::Placeholder);
    EXPECT_EQ(row[k].length, 10);
    EXPECT_EQ(row[k].text, "__________");
  }
  EXPECT_EQ(row[2].code, DeviceElementCode::End);
}

// Records the program never writes, as an edited file can hold them: each
// ends the line or is skipped, and what came before stays.
TEST(DeviceLine, SkipsOrEndsOnInputItNeverWrites) {
  // Examples: "position out of order" keeps A at 5 and drops B at 3, giving "4x4 4x1 4x15"; an
  // unknown or empty kind ends the line, so B at 5 never appears; a position too large for any
  // integer leaves the line all filler; an empty text and a numbering without digits still make a
  // zero-length element before the filler.
  const Case cases[] = {
      {"joinless tokens", "[1A]#1#156#h1h2+m1m2", "10x2 11x2 4x16"},
      {"literal of several characters", "[1A]#1#156#h1+h2+\"ABC\"+m1+m2",
       "10x2 6'A' 6'B' 6'C' 11x2 4x13"},
      {"unclosed literal", "[1A]#1#156#h1+h2+\":", "10x2 4x18"},
      {"empty literal", "[1A]#1#156#h1+h2+\"\"+m1+m2", "10x2 11x2 4x16"},
      {"characters that start no token", "[1A]#1#211#o1+d1+d2+y1+y2+q", "7x2 4x18"},
      {"time token cut short", "[1A]#1#156#ax+m1+m2+a", "11x2 4x18"},
      {"token at the very end", "[1A]#1#211#d1+d2+m", "7x2 8x2 4x16"},
      {"unknown kind", "[1A]#1#162#\"A\"#3#999#x#5#162#\"B\"", "4x1 4x19"},
      {"empty kind is no element", "[1A]#1#240##3#162#\"B\"", "4x20"},
      {"position out of order", "[1A]#5#162#\"A\"#3#162#\"B\"", "4x4 4x1 4x15"},
      {"same position twice", "[1A]#2#162#\"A\"#2#162#\"B\"", "4x1 4x1 4x18"},
      {"position after 20", "[1A]#21#162#\"A\"", "4x20"},
      {"position 0", "[1A]#0#162#\"A\"", "4x20"},
      {"position not a number", "[1A]#x#162#\"A\"", "4x20"},
      {"huge position", "[1A]#99999999999999999999#162#\"A\"", "4x20"},
      {"item without expression", "[1A]#1#162", "4x20"},
      {"item cut after its position", "[1A]#1#162#\"AB\"#3", "4x2 4x18"},
      {"text before the first item", "[1A]junk#1#162#\"AB\"", "4x20"},
      {"item with an empty expression", "[1A]#1#162#\"AB\"#4#162#", "4x2 4x18"},
      {"text without any item", "[1A]junk", "4x20"},
      {"tag cut short", "[1", "4x20"},
      {"nothing at all", "", "4x20"},
      {"empty text", "[1A]#1#162#\"\"", "4x0 4x20"},
      {"numbering without digits", "[1A]#1#214#x", "1x0 4x20"},
  };
  expectLines(std::begin(cases), std::end(cases));
}

// Twenty one-letter texts fill all twenty element records, the last holding "T", with End in
// row[20]; thirty literals return a count of 30 while only the first twenty records are written,
// End again at row[20].
TEST(DeviceLine, NeverWritesPastTheRow) {
  std::string full = "[1A]";
  for (int p = 1; p <= 20; ++p)
    full += "#" + std::to_string(p) + "#162#\"" + static_cast<char>('A' + p - 1) + "\"";
  ElementRow row;
  EXPECT_EQ(encodeLineElements(full, false, row), 20);
  EXPECT_EQ(row[19].text, "T");
  EXPECT_EQ(row[20].code, DeviceElementCode::End);

  std::string literals = "[1A]#1#156#";
  for (int i = 0; i < 30; ++i) literals += "\":\"+";
  EXPECT_EQ(encodeLineElements(literals, false, row), 30);
  EXPECT_EQ(row[19].code, DeviceElementCode::Literal);
  EXPECT_EQ(row[20].code, DeviceElementCode::End);
}

}  // namespace
}  // namespace k36
