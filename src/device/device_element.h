// Device elements: what the positions of a line turn into on the stamp, before
// each becomes an 8-byte descriptor of the device image.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace k36 {

enum class DeviceElementCode : std::uint8_t {
  Empty = 0,  // an unused record of the element table
  Numbering = 1,
  Text = 4,  // also the blank fillers before the first and after the last element
  Placeholder = 5,
  Literal = 6,
  Day1 = 7,
  Month1 = 8,
  Year1 = 9,
  Hours = 10,
  Minutes = 11,
  Day2 = 13,
  Month2 = 14,
  Year2 = 15,
  AmPm = 19,
  End = 254,
};

// The device has one character font for all elements.
inline constexpr std::uint8_t kDeviceFont = 2;

// Element styles.
inline constexpr std::uint8_t kStyleLiteral = 0;  // literal characters and the AM/PM marker
inline constexpr std::uint8_t kStyleText = 1;     // texts, placeholders and four-character months
inline constexpr std::uint8_t kStyleField = 2;    // two- and four-digit time and date fields
inline constexpr std::uint8_t kStyleNumbering = 3;

// One element of a line. The gap is 13 per empty position before the element,
// the unit in which the device measures spacing.
struct DeviceElement {
  DeviceElementCode code = DeviceElementCode::Empty;
  int length = 0;
  int gap = 0;
  std::uint8_t font = 0;
  std::uint8_t style = 0;
  std::string text;  // text and placeholder elements only
  char literal = 0;  // literal elements only
  std::uint8_t numberingMark = 0;
};

inline constexpr int kElementsPerLine = 20;
// A line's elements followed by the end element; unused records stay empty.
using ElementRow = std::array<DeviceElement, kElementsPerLine + 1>;

}  // namespace k36
