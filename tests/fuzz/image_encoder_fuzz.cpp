// The device image encoder fed any working-copy lines: the input split at
// line ends into the section lines after the header.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "device/image_encoder.h"
#include "fuzz_support.h"

namespace {

using k36::fuzz::require;

// Splits at '\n' without keeping it: "a\n\nb" gives "a", "", "b", a trailing newline adds no empty
// last line, and empty input gives no lines at all.
std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

bool isUpperHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

void checkBuilt(const k36::ImageEncoder& encoder) {
  const k36::RawImage& image = encoder.rawImage();
  require(std::equal(k36::kImageMagic.begin(), k36::kImageMagic.end(), image.begin()),
          "the image starts with RA01");
  // Offsets assume four magic bytes and then a 202-byte block per imprint with its descriptor
  // count one byte in; for imprint 2 that reads image[4 + 404 + 1] = image[409].
  for (std::size_t imprint = 0; imprint < 4; ++imprint)
    require(image[4 + 202 * imprint + 1] <= k36::kMaxDescriptors,
            "no imprint claims more descriptors than its block holds");

  const std::string& hex = encoder.hexImage();
  require(hex.size() == k36::kHexImageSize, "the hex image has its fixed size");
  require(hex.compare(0, 4, k36::kImageMagic) == 0, "the hex image starts with RA01");
  require(std::all_of(hex.begin() + 4, hex.end(), isUpperHex), "the hex image is hex");

  const k36::Telegram& telegram = encoder.telegram();
  // The byte before the last must be ETX, because the last byte is the check byte compared on the
  // next line.
  require(telegram.front() == k36::kStx && telegram[k36::kTelegramSize - 2] == k36::kEtx,
          "the telegram is framed");
  require(telegram.back() == k36::telegramCheckByte(telegram), "the check byte matches");
}

void checkRefused(const k36::ImageEncoder& encoder) {
  require(encoder.hexImage().empty(), "a refused image leaves no hex text");
  const k36::Telegram& telegram = encoder.telegram();
  require(std::all_of(telegram.begin(), telegram.end(), [](std::uint8_t b) { return b == 0; }),
          "a refused image leaves no telegram to send");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The encoder is static and outlives each input, so checkRefused also demands that a refusal
  // leaves no hex text or telegram even after an earlier input built them.
  static k36::ImageEncoder encoder;
  const std::vector<std::string> lines = splitLines(k36::fuzz::asText(data, size));
  const k36::EncodeResult result = encoder.encode(lines);
  // Too few lines must give MissingLines whatever they hold; with enough lines any status may
  // come, and only ok() decides which set of checks runs.
  if (lines.size() < static_cast<std::size_t>(k36::kSectionLineCount))
    require(result.status == k36::EncodeStatus::MissingLines, "eight lines are needed");
  if (result.ok())
    checkBuilt(encoder);
  else
    checkRefused(encoder);
  return 0;
}
