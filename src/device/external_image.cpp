// Reading, checking and framing a file of external imprints.
#include "device/external_image.h"

#include <algorithm>
#include <string_view>

#include "platform/file_access.h"
#include "shared/no_throw.h"

namespace k36 {

// Any exception from the read counts as Failed. The file is copied into a zeroed buffer, so a
// short file leaves zeros behind it. `image` changes only on Ok.
ExternalImageRead readExternalImage(const std::string& path, ExternalImage& image) {
  std::string content;
  const platform::ReadResult result = withoutThrowing(platform::ReadResult::Failed, [&] {
    return platform::readFile(path, content, kExternalImageSize);
  });
  if (result != platform::ReadResult::Ok) return ExternalImageRead::Unreadable;
  ExternalImage read{};
  std::copy(content.begin(), content.end(), read.begin());
  if (!isExternalImage(read)) return ExternalImageRead::Invalid;
  image = read;
  return ExternalImageRead::Ok;
}

// Only the first four characters are compared.
bool isExternalImage(const ExternalImage& image) {
  return std::string_view(image.data(), kImageMagic.size()) == kImageMagic;
}

// Only the first 1620 characters go into the telegram; the rest of the buffer is not sent.
Telegram externalImageTelegram(const ExternalImage& image) {
  return frameImageTelegram(std::string_view(image.data(), kTelegramPayloadSize));
}

}  // namespace k36
