// The device image as the wire carries it: hexadecimal image text and the
// framed image telegram with its check byte.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace k36 {

inline constexpr std::size_t kRawImageSize = 984;
inline constexpr std::size_t kHexImageSize = 1964;
inline constexpr std::size_t kTelegramPayloadSize = 1620;
inline constexpr std::size_t kTelegramSize = 1631;
inline constexpr std::string_view kImageMagic = "RA01";
inline constexpr std::string_view kImageCommand = "A2";
inline constexpr std::string_view kImageLengthField = "001620";
inline constexpr std::uint8_t kStx = 0x02;
inline constexpr std::uint8_t kEtx = 0x03;

using RawImage = std::array<std::uint8_t, kRawImageSize>;
using Telegram = std::array<std::uint8_t, kTelegramSize>;

// "RA01" as it stands, then every further byte as two upper-case hex digits.
std::string hexImageText(const RawImage& image);

// STX, "A2", "001620", the payload, ETX, check byte. A payload shorter than
// 1620 characters is filled up with zero bytes; a longer one is cut.
Telegram frameImageTelegram(std::string_view payload);

// XOR of every byte after STX up to and including ETX.
std::uint8_t telegramCheckByte(const Telegram& telegram);

}  // namespace k36
