// The names a screen reader announces for the composer's slots and preview
// lines, in the language of the string table.
#pragma once

#include <string>

#include "model/imprint_set.h"
#include "model/string_table.h"

namespace k36 {

// "Line 1, position 3: time" with the line counted from 1 as the window's
// captions count it; a text element names its text.
std::string slotName(const StringTable& strings, SlotRef slot, const LinePosition& content);
std::string previewName(const StringTable& strings, Line line);

}  // namespace k36
