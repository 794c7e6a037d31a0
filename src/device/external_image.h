// Files of external imprints (".pcr"): a ready hexadecimal device image that
// is sent as it stands instead of the working copy.
#pragma once

#include <array>
#include <string>

#include "device/image_telegram.h"

namespace k36 {

// The file buffer: an image file is read up to this many bytes; what the
// file does not fill stays zero.
inline constexpr std::size_t kExternalImageSize = 1965;

using ExternalImage = std::array<char, kExternalImageSize>;

enum class ExternalImageRead {
  Ok,
  Unreadable,  // missing, unreadable, or held by another program
  Invalid,     // does not begin with "RA01"
};

// Reads the file under an exclusive lock.
ExternalImageRead readExternalImage(const std::string& path, ExternalImage& image);

bool isExternalImage(const ExternalImage& image);

// STX, "A2", "001620", the first 1620 characters of the image, ETX, check byte.
Telegram externalImageTelegram(const ExternalImage& image);

}  // namespace k36
