// The k36-sim program's output of a received image.
#pragma once

#include <string>

#include "device/image_telegram.h"

namespace k36::sim {

// Writes the 984-byte raw image as it is. Bytes 812 to 983 are zero: the
// telegram does not carry them. False with error set when it cannot.
bool saveImageFile(const std::string& path, const RawImage& image, std::string& error);

// The image as text: one line per 16 bytes, the offset in decimal and the
// bytes in hexadecimal, "   0: 52 41 30 31 1A ...".
std::string imageDump(const RawImage& image);

}  // namespace k36::sim
