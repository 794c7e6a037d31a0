// Columns, descriptor words and link flags of the device image.
#include "device/element_descriptor.h"

#include <algorithm>

#include "device/character_table.h"

namespace k36 {
namespace {

// Dots per character cell; it sets both how far the next element starts and how much room an
// element needs in fitColumn.
constexpr int kCellWidth = 6;
// The last dot at which a character may start.
constexpr int kLastStartColumn = 117;
// The column byte that numberingMarker carries instead of a dot column.
constexpr std::uint8_t kMarkerColumn = 0xFF;

// Keeps only the low 8 bits, so 300 becomes 44 and -1 becomes 0xFF.
std::uint8_t lowByte(int value) {
  return static_cast<std::uint8_t>(value & 0xFF);
}

// An empty position is 6.1 dots wide; the gap field counts 13 per position.
int gapDots(int gap) {
  // Integer division truncates, so a gap of 13 gives 793 / 130 = 6 dots and a gap of 26 gives 12.
  return gap * 61 / 130;
}

// Moves the element left so its last cell starts at or before dot 117. For example, column 110
// with length 3 has span 12; 122 is past 117, so it becomes 105. Length 21 has span 120, which
// gives -3, so it is clamped to 0.
int fitColumn(int column, int length) {
  const int span = kCellWidth * (length - 1);
  if (column + span > kLastStartColumn) column = kLastStartColumn - span;
  return std::max(column, 0);
}

bool isMonth(DeviceElementCode code) {
  return code == DeviceElementCode::Month1 || code == DeviceElementCode::Month2;
}

// AmPm, Empty and End carry no type bit. A month of length 4 also gets kTypeLongMonth. The return
// after the switch covers a code value outside the enumerators.
std::uint16_t typeBits(const DeviceElement& element) {
  switch (element.code) {
    case DeviceElementCode::Numbering:
      return kTypeNumbering;
    case DeviceElementCode::Text:
    case DeviceElementCode::Placeholder:
      return kTypeText;
    case DeviceElementCode::Literal:
      return kTypeLiteral;
    case DeviceElementCode::Day1:
    case DeviceElementCode::Day2:
      return kTypeDay;
    case DeviceElementCode::Month1:
    case DeviceElementCode::Month2:
      return element.length == 4 ? kTypeMonth | kTypeLongMonth : kTypeMonth;
    case DeviceElementCode::Year1:
    case DeviceElementCode::Year2:
      return kTypeYear;
    case DeviceElementCode::Hours:
      return kTypeHours;
    case DeviceElementCode::Minutes:
      return kTypeMinutes;
    case DeviceElementCode::AmPm:
    case DeviceElementCode::Empty:
    case DeviceElementCode::End:
      return 0;
  }
  return 0;
}

// Only the second date elements and AmPm get a link flag of their own; applyLinkRules later
// spreads these flags to their neighbours.
std::uint8_t linkBits(DeviceElementCode code) {
  switch (code) {
    case DeviceElementCode::Day2:
    case DeviceElementCode::Month2:
    case DeviceElementCode::Year2:
      return kLinkDate2;
    case DeviceElementCode::AmPm:
      return kLinkAmPm;
    default:
      return 0;
  }
}

}  // namespace

// Each start is the previous element's fitted start plus its cells plus this element's gap in
// dots. For example, length 2 at dot 0 followed by gap 13 gives 0 + 12 + 6 = 18. The count is
// clamped to 0..kElementsPerLine, so the row is never read past its end.
std::vector<int> lineColumns(const ElementRow& row, int count) {
  std::vector<int> columns;
  const std::size_t n = static_cast<std::size_t>(std::clamp(count, 0, kElementsPerLine));
  for (std::size_t k = 0; k < n; ++k) {
    int column = 0;
    if (k > 0) column = columns[k - 1] + kCellWidth * row[k - 1].length + gapDots(row[k].gap);
    columns.push_back(fitColumn(column, row[k].length));
  }
  return columns;
}

ElementDescriptor describeElement(const DeviceElement& element, int line, int column) {
  // The device takes every month in the field style, also in its long form.
  const int style = isMonth(element.code) ? kStyleField : element.style;
  // Style goes in bits 9-11 and the line in bits 13-14. A placeholder adds bit 8, and a literal
  // ORs its device code into the same word.
  int attribute = (style & 7) << 9 | (line & 3) << 13;
  if (element.code == DeviceElementCode::Placeholder) attribute |= kAttributePlaceholder;
  if (element.code == DeviceElementCode::Literal) attribute |= toDeviceCode(element.literal);

  ElementDescriptor descriptor;
  descriptor.length = lowByte(element.length);
  descriptor.gap = lowByte(element.gap);
  // The font goes in bits 11-13 above the type bits.
  descriptor.type = static_cast<std::uint16_t>(typeBits(element) | (element.font & 7) << 11);
  descriptor.attribute = static_cast<std::uint16_t>(attribute);
  descriptor.link = linkBits(element.code);
  descriptor.column = lowByte(column);
  return descriptor;
}

// Gap and link stay zero; the attribute holds only the field style.
ElementDescriptor numberingMarker() {
  ElementDescriptor marker;
  marker.length = 2;
  marker.type = kTypeNumberingMarker;
  marker.attribute = kStyleField << 9;
  marker.column = kMarkerColumn;
  return marker;
}

// Only an AM/PM element that is not itself hours passes the flag on. Hours that received it
// therefore do not pass it to the next element, so the flag never chains along the line. The next
// element must have a nonzero length.
void applyLinkRules(std::vector<ElementDescriptor>& lineDescriptors) {
  for (std::size_t k = 0; k < lineDescriptors.size(); ++k) {
    ElementDescriptor& current = lineDescriptors[k];
    const bool amPmMarker = (current.link & kLinkAmPm) != 0 && (current.type & kTypeHours) == 0;
    if (amPmMarker && k + 1 < lineDescriptors.size()) {
      ElementDescriptor& next = lineDescriptors[k + 1];
      if (next.length != 0 && (next.type & kTypeHours) != 0) next.link |= kLinkAmPm;
    }
    if (k > 0 && (current.link & kLinkDate2) != 0) {
      ElementDescriptor& before = lineDescriptors[k - 1];
      if ((before.type & kTypeLiteral) != 0) before.link |= kLinkDate2;
    }
  }
}

// Both words go low byte first, so a type of 0x1208 is written as 0x08 then 0x12.
std::array<std::uint8_t, kDescriptorSize> descriptorBytes(const ElementDescriptor& d) {
  return {d.length,
          d.gap,
          static_cast<std::uint8_t>(d.type & 0xFF),
          static_cast<std::uint8_t>(d.type >> 8),
          static_cast<std::uint8_t>(d.attribute & 0xFF),
          static_cast<std::uint8_t>(d.attribute >> 8),
          d.link,
          d.column};
}

}  // namespace k36
