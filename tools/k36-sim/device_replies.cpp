// Replies to identification, bootware and preparation.
#include "k36-sim/device_replies.h"

#include <algorithm>
#include <string_view>

#include "platform/serial_termios.h"

namespace k36::sim {
namespace {

constexpr std::size_t kTextFieldOffset = 2;
constexpr std::size_t kSpecialOffset = 7;

// Writes text into the field of fieldSize bytes at offset, cut to the field
// and to the reply, so a long option can never write past either.
void putText(Bytes& reply, std::size_t offset, std::string_view text, std::size_t fieldSize) {
  const std::size_t room = offset < reply.size() ? std::min(fieldSize, reply.size() - offset) : 0;
  const std::size_t count = std::min(text.size(), room);
  for (std::size_t i = 0; i < count; ++i) reply[offset + i] = static_cast<std::uint8_t>(text[i]);
}

// Deterministic, so a test sees the same noise every run.
Bytes noise(std::size_t size) {
  Bytes bytes(size);
  std::uint32_t state = 0x2545F491u;
  for (auto& byte : bytes) {
    state = state * 1664525u + 1013904223u;
    byte = static_cast<std::uint8_t>(0x80u | (state >> 25));
  }
  return bytes;
}

// A reply of size bytes, zero until fill writes its fields; noise instead in
// garbage mode; one byte short when isShort.
template <typename Fill>
Bytes reply(const SimOptions& options, std::size_t size, bool isShort, Fill fill) {
  Bytes bytes(size, 0);
  if (options.garbage) {
    bytes = noise(size);
  } else {
    fill(bytes);
  }
  if (isShort) bytes.pop_back();
  return bytes;
}

}  // namespace

Bytes identificationReply(const SimOptions& options) {
  return reply(options, kIdentificationSize, options.shortIdentification, [&](Bytes& bytes) {
    putText(bytes, 0, "ID", kTextFieldOffset);
    putText(bytes, kTextFieldOffset, options.firmware, kVersionFieldSize);
    putText(bytes, kSpecialOffset, options.special, kSpecialFieldSize);
  });
}

Bytes bootwareReply(const SimOptions& options) {
  return reply(options, kBootwareSize, options.shortBootware, [&](Bytes& bytes) {
    putText(bytes, 0, "BW", kTextFieldOffset);
    putText(bytes, kTextFieldOffset, options.bootware, kVersionFieldSize);
  });
}

Bytes preparationReply(const SimOptions& options) {
  return reply(options, kPreparationSize, options.shortPreparation, [](Bytes& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
      bytes[i] = static_cast<std::uint8_t>('A' + i % 26);
  });
}

Bytes strayBytes(std::size_t count) {
  Bytes bytes;
  std::uint32_t state = 0x9E3779B9u;
  while (bytes.size() < count) {
    state = state * 1664525u + 1013904223u;
    const auto byte = static_cast<std::uint8_t>(state >> 24);
    if (byte != platform::kXon && byte != platform::kXoff) bytes.push_back(byte);
  }
  return bytes;
}

}  // namespace k36::sim
