// The stamp's own character codes for the Windows-1252 bytes it can print.
#pragma once

#include <cstdint>

namespace k36 {

// Bytes below 128 are the same on both sides; a byte of 128 or more that the
// stamp cannot print becomes a blank.
std::uint8_t toDeviceCode(char c);

}  // namespace k36
