// Turns one section line of the working copy into the device elements of one
// row of the element table.
#pragma once

#include <string_view>

#include "device/device_element.h"

namespace k36 {

// Every section line starts with its tag, "[1A]" to "[4B]".
inline constexpr std::size_t kSectionTagLength = 4;

// The elements every row ends with, and the pair that stands in for each line
// of an imprint the user left empty.
DeviceElement endElement();
DeviceElement placeholderElement();

// Fills `row` from a line text (the 4-character section tag, then the line
// record) and returns how many elements the line needs. When that exceeds
// kElementsPerLine only the first ones are kept and the end element takes the
// last record, so the row never overflows; the caller refuses such a line.
// The record is read by the loader's own reader, so the line ends where the
// program stops reading it back: what the window shows is what is sent.
// Unknown tokens inside an expression are skipped; a literal whose closing
// quote is missing is dropped.
int encodeLineElements(std::string_view lineText, bool imprintEmpty, ElementRow& row);

}  // namespace k36
