// The text form of a line: "#position#kind#expression" for each element.
#pragma once

#include <string>
#include <string_view>

namespace k36 {

// Yielded for a missing or empty field; a field read from a record can never
// hold "#", so the marker cannot be mistaken for data.
inline constexpr std::string_view kFieldErrorMarker =
    "#\xAB"
    "error\xBB#";

// Takes one "#"-introduced field from the front of the record; the next "#"
// stays in front. Gives the marker, leaving the record as it was, when the
// record is empty or does not start with "#"; gives it too for an empty field.
std::string takeField(std::string& record);

// The value of a field's leading decimal digits, 0 when it has none. Values
// too large for an int saturate, so a hand-edited record cannot overflow.
int leadingNumber(std::string_view field);

}  // namespace k36
