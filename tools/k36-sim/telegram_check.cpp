// Checking and decoding an image telegram.
#include "k36-sim/telegram_check.h"

#include <algorithm>
#include <optional>

namespace k36::sim {
namespace {

// The STX takes byte 0, so the command starts at 1. Each later offset adds the size of the field
// before it, giving the frame STX, command, length field, payload, ETX, check byte.
constexpr std::size_t kCommandOffset = 1;
constexpr std::size_t kLengthOffset = kCommandOffset + kImageCommand.size();
constexpr std::size_t kPayloadOffset = kLengthOffset + kImageLengthField.size();
constexpr std::size_t kEtxOffset = kPayloadOffset + kTelegramPayloadSize;
constexpr std::size_t kCheckOffset = kEtxOffset + 1;

// Compares text, char by char as unsigned bytes, against the telegram from offset on. It reads
// text.size() bytes there, so offset plus that size must stay within the telegram.
bool holds(const Telegram& telegram, std::size_t offset, std::string_view text) {
  return std::equal(
      text.begin(), text.end(), telegram.begin() + static_cast<std::ptrdiff_t>(offset),
      [](char expected, std::uint8_t got) { return static_cast<std::uint8_t>(expected) == got; });
}

// Only '0' to '9' and upper-case 'A' to 'F' count: 'B' gives 11, while 'b' gives nullopt.
std::optional<std::uint8_t> hexDigit(std::uint8_t c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
  return std::nullopt;
}

// The frame's verdict; empty when command, length, ETX and check byte hold.
std::string frameRefusal(const Telegram& telegram) {
  // The order of the checks decides which refusal is reported when several fail. The check byte is
  // compared only after every fixed field of the frame holds.
  if (telegram[0] != kStx) return "no STX at the start";
  if (!holds(telegram, kCommandOffset, kImageCommand)) return "command is not A2";
  if (!holds(telegram, kLengthOffset, kImageLengthField)) return "length field is not 001620";
  if (telegram[kEtxOffset] != kEtx) return "no ETX after the payload";
  if (telegram[kCheckOffset] != telegramCheckByte(telegram)) return "check byte does not match";
  return {};
}

// Fills image from the payload; the refusal, or empty when it decodes.
std::string decodePayload(const Telegram& telegram, RawImage& image) {
  if (!holds(telegram, kPayloadOffset, kImageMagic)) return "image does not begin with RA01";
  // The four magic bytes are copied as they stand, not hex-decoded, so decoding starts right after
  // them in both the telegram and the image.
  std::copy(kImageMagic.begin(), kImageMagic.end(), image.begin());
  std::size_t out = kImageMagic.size();
  // Each pair of payload characters becomes one image byte, high nibble first: "3F" gives 0x3F.
  // Pairs are read up to the ETX offset.
  for (std::size_t in = kPayloadOffset + kImageMagic.size(); in < kEtxOffset; in += 2) {
    const auto high = hexDigit(telegram[in]);
    const auto low = hexDigit(telegram[in + 1]);
    // Decoding stops at the first bad pair, leaving the image partly filled; checkTelegram clears
    // it.
    if (!high || !low) return "payload holds a character that is no upper-case hexadecimal digit";
    image[out++] = static_cast<std::uint8_t>(*high << 4 | *low);
  }
  return {};
}

}  // namespace

TelegramCheck checkTelegram(const Telegram& telegram) {
  TelegramCheck check;
  check.telegram = telegram;
  check.refusal = frameRefusal(telegram);
  // The payload is decoded only when the frame holds, so a frame refusal always wins over a
  // payload refusal.
  if (check.refusal.empty()) check.refusal = decodePayload(telegram, check.image);
  check.accepted = check.refusal.empty();
  // A refused telegram carries an all-zero image, never a partly decoded one.
  if (!check.accepted) check.image = RawImage{};
  return check;
}

}  // namespace k36::sim
