// Descriptor bytes by element code, dot columns and link flags.
#include "device/element_descriptor.h"

#include <gtest/gtest.h>

#include <vector>

#include "device/hex_bytes.h"

namespace k36 {
namespace {

using test::hexBytes;

// Builds an element in the device font with the given code, length, style and gap; other members
// keep their defaults.
DeviceElement element(DeviceElementCode code, int length, std::uint8_t style, int gap = 0) {
  DeviceElement e;
  e.code = code;
  e.length = length;
  e.gap = gap;
  e.font = kDeviceFont;
  e.style = style;
  return e;
}

// A one-character literal element in the literal style.
DeviceElement literal(char c) {
  DeviceElement e = element(DeviceElementCode::Literal, 1, kStyleLiteral);
  e.literal = c;
  return e;
}

std::string bytesOf(const ElementDescriptor& descriptor) {
  const auto bytes = descriptorBytes(descriptor);
  return hexBytes(bytes, 0, bytes.size());
}

// Comparing the cases, the first byte follows the length (3 gives 03, 10 gives 0A), the second the
// gap (39 gives 27, 26 gives 1A) and the last the dot column (30 gives 1E, 60 gives 3C); a
// literal's character passes through the character table, so 0xDC becomes 0x9A and 0xE4, which the
// table leaves unmapped, becomes the blank 0x20.
TEST(ElementDescriptor, BytesByCode) {
  using C = DeviceElementCode;
  DeviceElement placeholder = element(C::Placeholder, 10, kStyleText);
  struct Case {
    const char* name;
    DeviceElement element;
    int line;
    int column;
    const char* bytes;
  };
  const Case cases[] = {
      {"text", element(C::Text, 2, kStyleText), 0, 0, "02 00 40 10 00 02 00 00"},
      {"text, line B, gap", element(C::Text, 3, kStyleText, 39), 1, 30, "03 27 40 10 00 22 00 1E"},
      {"placeholder, line B", placeholder, 1, 60, "0A 00 40 10 00 23 00 3C"},
      {"numbering", element(C::Numbering, 6, kStyleNumbering), 0, 0, "06 00 20 10 00 06 00 00"},
      {"literal colon", literal(':'), 0, 36, "01 00 00 50 3A 00 00 24"},
      {"literal through the table", literal('\xDC'), 1, 0, "01 00 00 50 9A 20 00 00"},
      {"literal the stamp lacks", literal('\xE4'), 0, 0, "01 00 00 50 20 00 00 00"},
      {"day 1", element(C::Day1, 2, kStyleField), 0, 0, "02 00 10 10 00 04 00 00"},
      {"day 2", element(C::Day2, 2, kStyleField), 0, 0, "02 00 10 10 00 04 02 00"},
      {"month 2", element(C::Month2, 2, kStyleField), 0, 0, "02 00 08 10 00 04 02 00"},
      {"long month keeps the field style", element(C::Month1, 4, kStyleText), 0, 0,
       "04 00 88 10 00 04 00 00"},
      {"year 1, four digits", element(C::Year1, 4, kStyleField), 0, 0, "04 00 04 10 00 04 00 00"},
      {"year 2, two digits", element(C::Year2, 2, kStyleField), 1, 0, "02 00 04 10 00 24 02 00"},
      {"hours", element(C::Hours, 2, kStyleField, 26), 0, 24, "02 1A 02 10 00 04 00 18"},
      {"minutes", element(C::Minutes, 2, kStyleField), 0, 42, "02 00 01 10 00 04 00 2A"},
      {"AM/PM marker", element(C::AmPm, 2, kStyleLiteral), 0, 0, "02 00 00 10 00 00 10 00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bytesOf(describeElement(c.element, c.line, c.column)), c.bytes) << c.name;
  // numberingMarker takes no element, so its bytes are the same on every call.
  EXPECT_EQ(bytesOf(numberingMarker()), "02 00 00 80 00 04 00 FF");
}

// Copies the elements into the leading records; the rest keep their default contents.
ElementRow rowOf(const std::vector<DeviceElement>& elements) {
  ElementRow row;
  for (std::size_t k = 0; k < elements.size(); ++k) row[k] = elements[k];
  return row;
}

// Each empty position adds 6.1 dots, truncated.
TEST(ElementDescriptor, GapOfEmptyPositionsInDots) {
  // Gaps are given as 13 per empty position: 10 positions give gap 130 and 61.0 dots, 19 give 247
  // and 115.9, truncated to 115.
  const int expected[] = {6, 12, 18, 24, 30, 36, 42, 48, 54, 61, 67, 115};
  const int positions[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 19};
  for (std::size_t i = 0; i < std::size(positions); ++i) {
    const ElementRow row =
        rowOf({element(DeviceElementCode::Text, 0, kStyleText),
               element(DeviceElementCode::Text, 1, kStyleText, 13 * positions[i])});
    // The first element has length 0 at column 0, so the second's column is its gap in dots alone.
    EXPECT_EQ(lineColumns(row, 2)[1], expected[i]) << positions[i] << " positions";
  }
}

// An element that would reach past dot 117 is moved left to end there, and the next element counts
// on from the moved column; a text wider than the whole line starts at 0 rather than a negative
// column, and a gap does not carry the last element past the line.
TEST(ElementDescriptor, ColumnsStayOnTheLine) {
  using C = DeviceElementCode;
  struct Case {
    const char* name;
    std::vector<DeviceElement> elements;
    std::vector<int> columns;
  };
  const Case cases[] = {
      {"a field that would reach past dot 117 moves left, the next counts from there",
       {element(C::Text, 18, kStyleText), element(C::Year1, 4, kStyleField),
        element(C::Text, 1, kStyleText)},
       {0, 99, 117}},
      {"a text too long for the line starts at 0, not before it",
       {element(C::Text, 25, kStyleText), element(C::Text, 1, kStyleText)},
       {0, 117}},
      {"gap after a clamped element",
       {element(C::Text, 20, kStyleText), element(C::Text, 5, kStyleText, 13 * 5)},
       {0, 93}},
  };
  for (const Case& c : cases) {
    const int count = static_cast<int>(c.elements.size());
    EXPECT_EQ(lineColumns(rowOf(c.elements), count), c.columns) << c.name;
  }
}

std::vector<std::uint8_t> linksAfterRules(const std::vector<DeviceElement>& elements) {
  std::vector<ElementDescriptor> descriptors;
  for (const DeviceElement& e : elements) descriptors.push_back(describeElement(e, 0, 0));
  applyLinkRules(descriptors);
  std::vector<std::uint8_t> links;
  for (const ElementDescriptor& d : descriptors) links.push_back(d.link);
  return links;
}

// The AM/PM marker gets 0x10 in every case, and hours get it only when directly after the marker;
// each date-2 field gets 0x02, as does a literal directly before one, while a literal after the
// last date-2 field and literals around date-1 fields get none.
TEST(ElementDescriptor, LinkRules) {
  using C = DeviceElementCode;
  const DeviceElement amPm = element(C::AmPm, 2, kStyleLiteral);
  const DeviceElement hours = element(C::Hours, 2, kStyleField);
  const DeviceElement minutes = element(C::Minutes, 2, kStyleField);
  const DeviceElement day2 = element(C::Day2, 2, kStyleField);
  const DeviceElement day1 = element(C::Day1, 2, kStyleField);
  const DeviceElement month2 = element(C::Month2, 4, kStyleText);
  struct Case {
    const char* name;
    std::vector<DeviceElement> elements;
    std::vector<std::uint8_t> links;
  };
  const Case cases[] = {
      {"hours right after the marker", {amPm, hours, literal(':'), minutes}, {0x10, 0x10, 0, 0}},
      {"a literal between marker and hours", {amPm, literal(' '), hours}, {0x10, 0, 0}},
      {"marker last in the line", {hours, amPm}, {0, 0x10}},
      {"hours without a marker", {hours, minutes}, {0, 0}},
      {"literals before date 2 fields",
       {literal('*'), day2, literal('.'), month2, literal('!')},
       {0x02, 0x02, 0x02, 0x02, 0}},
      {"only the literal directly before", {literal('*'), literal('-'), day2}, {0, 0x02, 0x02}},
      {"date 2 first in the line", {day2, literal('.')}, {0x02, 0}},
      {"date 1 literals stay unlinked",
       {day1, literal('.'), element(C::Month1, 2, kStyleField)},
       {0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(linksAfterRules(c.elements), c.links) << c.name;
}

}  // namespace
}  // namespace k36
