// The 8-byte descriptors of the device image: dot columns, bits by element
// code, and the link flags that tie AM/PM and date 2 elements together.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "device/device_element.h"

namespace k36 {

inline constexpr std::size_t kDescriptorSize = 8;

// Type word bits.
inline constexpr std::uint16_t kTypeMinutes = 0x0001;
inline constexpr std::uint16_t kTypeHours = 0x0002;
inline constexpr std::uint16_t kTypeYear = 0x0004;
inline constexpr std::uint16_t kTypeMonth = 0x0008;
inline constexpr std::uint16_t kTypeDay = 0x0010;
inline constexpr std::uint16_t kTypeNumbering = 0x0020;
inline constexpr std::uint16_t kTypeText = 0x0040;
inline constexpr std::uint16_t kTypeLongMonth = 0x0080;
inline constexpr std::uint16_t kTypeLiteral = 0x4000;
inline constexpr std::uint16_t kTypeNumberingMarker = 0x8000;
// Attribute word bit of a placeholder.
inline constexpr std::uint16_t kAttributePlaceholder = 0x0100;
// Link flags.
inline constexpr std::uint8_t kLinkDate2 = 0x02;
inline constexpr std::uint8_t kLinkAmPm = 0x10;

struct ElementDescriptor {
  std::uint8_t length = 0;
  std::uint8_t gap = 0;
  std::uint16_t type = 0;
  std::uint16_t attribute = 0;
  std::uint8_t link = 0;
  std::uint8_t column = 0;
};

// The start column in dots of each of the first `count` elements of a row.
// A character cell is 6 dots and no character may start after dot 117; an
// element that would reach past it is moved left, but never before dot 0.
std::vector<int> lineColumns(const ElementRow& row, int count);

// `line` is 0 for line A and 1 for line B.
ElementDescriptor describeElement(const DeviceElement& element, int line, int column);
// Leads the descriptors of an imprint that holds a numbering element.
ElementDescriptor numberingMarker();

// Marks the hours that directly follow an AM/PM marker, and the literal
// directly before a date 2 element, within one line's descriptors.
void applyLinkRules(std::vector<ElementDescriptor>& lineDescriptors);

std::array<std::uint8_t, kDescriptorSize> descriptorBytes(const ElementDescriptor& descriptor);

}  // namespace k36
