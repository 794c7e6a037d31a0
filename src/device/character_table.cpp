// Windows-1252 to device code, for line texts and literal characters.
#include "device/character_table.h"

#include <array>
#include <utility>

namespace k36 {
namespace {

constexpr std::uint8_t kBlank = 0x20;

// (Windows-1252, device) pairs; the first match wins.
constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 21> kDeviceCodes{{
    {0xC7, 0x80}, {0xC4, 0x8E}, {0xC5, 0x8F}, {0xC9, 0x90}, {0xC6, 0x92}, {0xD6, 0x99},
    {0xDC, 0x9A}, {0xA3, 0x9C}, {0xD8, 0x9D}, {0xD1, 0xA5}, {0xC1, 0xB5}, {0xC0, 0xB7},
    {0xA5, 0xBE}, {0xCA, 0xD2}, {0xC8, 0xD4}, {0xCD, 0xD6}, {0xD3, 0xE0}, {0xDA, 0xE9},
    {0x80, 0xEE}, {0xFC, 0xFC}, {0xFD, 0xFD},
}};

}  // namespace

std::uint8_t toDeviceCode(char c) {
  const auto byte = static_cast<std::uint8_t>(c);
  if (byte < 0x80) return byte;
  for (const auto& [windows, device] : kDeviceCodes)
    if (windows == byte) return device;
  return kBlank;
}

}  // namespace k36
