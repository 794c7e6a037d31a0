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
// An item that cannot be read (missing fields, a position outside 1..20 or not
// after the previous one, an unknown kind) ends the line, as it does when the
// program itself reads the record back. Unknown tokens inside an expression
// are skipped; a literal whose closing quote is missing is dropped.
int encodeLineElements(std::string_view lineText, bool imprintEmpty, ElementRow& row);

}  // namespace k36
