// A file of external imprints (".pcr") with any content: read as the send
// command reads it, then framed into the telegram that would go out.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "device/external_image.h"
#include "fuzz_support.h"

namespace {

using k36::fuzz::require;

// The payload follows one STX byte, the two-byte command at offset 1 and the length field from
// offset 3, as the checks below lay out.
constexpr std::size_t kPayloadOffset = 9;

void checkTelegram(const k36::Telegram& telegram, std::string_view file) {
  // ETX sits second to last because the last byte holds the check byte.
  require(telegram[0] == k36::kStx && telegram[k36::kTelegramSize - 2] == k36::kEtx,
          "the telegram is framed");
  require(std::equal(k36::kImageCommand.begin(), k36::kImageCommand.end(), telegram.begin() + 1) &&
              std::equal(k36::kImageLengthField.begin(), k36::kImageLengthField.end(),
                         telegram.begin() + 3),
          "command and length field are fixed");
  // The file's first 1620 bytes are sent as they stand; a shorter file is
  // filled up with zeros.
  const std::size_t carried = std::min(file.size(), k36::kTelegramPayloadSize);
  const auto payload = telegram.begin() + kPayloadOffset;
  require(std::equal(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(carried), payload,
                     [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; }),
          "the payload is the file as it stands");
  require(std::all_of(payload + static_cast<std::ptrdiff_t>(carried),
                      payload + k36::kTelegramPayloadSize, [](std::uint8_t b) { return b == 0; }),
          "a short file is filled with zeros");
  // The check byte is worked out again over the finished telegram and must equal what was framed.
  require(telegram.back() == k36::telegramCheckByte(telegram), "the check byte matches");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Folder and path are made once for the whole run; each input overwrites the same file.
  static const k36::fuzz::ScratchFolder folder;
  static const std::string path = folder.file("external.pcr");
  const std::string_view file = k36::fuzz::asText(data, size);
  k36::fuzz::writeScratchFile(path, file);
  k36::ExternalImage image{};
  const k36::ExternalImageRead read = k36::readExternalImage(path, image);
  const bool loaded = read == k36::ExternalImageRead::Ok;
  // A file shorter than the magic gives a shorter substring, which cannot compare equal.
  const bool isImage = file.substr(0, k36::kImageMagic.size()) == k36::kImageMagic;
  require(loaded == isImage, "exactly the files beginning with RA01 are images");
  // The file was written just before, so a failure to read it is never expected.
  require(read != k36::ExternalImageRead::Unreadable, "a file just written can be read");
  // Only a file read as an image is framed and checked.
  if (loaded) checkTelegram(k36::externalImageTelegram(image), file);
  return 0;
}
