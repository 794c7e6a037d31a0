// Hexadecimal image text and image telegram framing.
#include "device/image_telegram.h"

#include <algorithm>

namespace k36 {
namespace {

// The payload starts after STX, "A2" and "001620", at 1 + 2 + 6 = 9. ETX then sits at 1629 and the
// check byte at 1630.
constexpr std::size_t kPayloadOffset = 1 + kImageCommand.size() + kImageLengthField.size();
constexpr std::size_t kEtxOffset = kPayloadOffset + kTelegramPayloadSize;
static_assert(kEtxOffset + 2 == kTelegramSize);
// 4 magic characters plus 2 × 980 hex digits gives 1964.
static_assert(kImageMagic.size() + 2 * (kRawImageSize - kImageMagic.size()) == kHexImageSize);

}  // namespace

std::string hexImageText(const RawImage& image) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // The magic is copied as characters and is not hex-encoded.
  std::string text(image.begin(), image.begin() + kImageMagic.size());
  text.reserve(kHexImageSize);
  for (std::size_t i = kImageMagic.size(); i < image.size(); ++i) {
    text.push_back(kDigits[image[i] >> 4]);
    text.push_back(kDigits[image[i] & 0x0F]);
  }
  return text;
}

Telegram frameImageTelegram(std::string_view payload) {
  Telegram telegram{};
  auto out = telegram.begin();
  *out++ = kStx;
  out = std::copy(kImageCommand.begin(), kImageCommand.end(), out);
  out = std::copy(kImageLengthField.begin(), kImageLengthField.end(), out);
  payload = payload.substr(0, kTelegramPayloadSize);
  // A short payload leaves the zero bytes of the value-initialised telegram in the gap before ETX.
  std::copy(payload.begin(), payload.end(), out);
  telegram[kEtxOffset] = kEtx;
  telegram[kEtxOffset + 1] = telegramCheckByte(telegram);
  return telegram;
}

std::uint8_t telegramCheckByte(const Telegram& telegram) {
  std::uint8_t check = 0;
  // Starts at index 1 so that STX is excluded; ETX is included.
  for (std::size_t i = 1; i <= kEtxOffset; ++i) check ^= telegram[i];
  return check;
}

}  // namespace k36
