// Byte expectations written as readable hex ("02 00 40 10"), for the device tests.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace k36::test {

// Prints two upper-case digits per byte, separated by spaces, and stops at bytes.size(). The mask
// keeps a negative char to two digits.
template <typename Bytes>
std::string hexBytes(const Bytes& bytes, std::size_t offset, std::size_t count) {
  std::string text;
  for (std::size_t i = offset; i < offset + count && i < bytes.size(); ++i) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(bytes[i] & 0xFF));
    if (!text.empty()) text.push_back(' ');
    text += digits;
  }
  return text;
}

// Each non-space position starts a two-digit pair, so "02 0A" gives {0x02, 0x0A}.
inline std::vector<std::uint8_t> bytesFromHex(std::string_view hex) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); ++i) {
    if (hex[i] == ' ') continue;
    bytes.push_back(
        static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    ++i;
  }
  return bytes;
}

}  // namespace k36::test
