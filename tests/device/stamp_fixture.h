// The simulated stamp on a thread with the program's real serial port open
// on it, and the exchanges the tests run through that port.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "device/image_telegram.h"
#include "device/serial_error_text.h"
#include "device/serial_port.h"
#include "k36-sim/simulator_thread.h"

namespace k36::test {

using Bytes = std::vector<std::uint8_t>;

inline const Bytes kIdentify = {0x1B, '^'};
inline const Bytes kAskBootware = {0x1B, '*'};
inline const Bytes kPrepare = {0x1B, '#'};
inline const Bytes kAcknowledge = {0x06};

// How long a test waits for the simulator to report what it has seen. Only a
// safety net for a broken run: every wait ends on the event itself.
inline constexpr std::chrono::seconds kEventLimit{20};

struct Stamp {
  explicit Stamp(sim::SimOptions options = {}, FlowMode mode = FlowMode::XonXoff)
      : sim(std::move(options)) {
    EXPECT_TRUE(sim.ready()) << sim.error();
    EXPECT_EQ(openPort(port, sim.slavePath(), mode), 1) << serialErrorText(port.lastError());
  }

  bool waitFor(const std::function<bool(const sim::SimCounts&)>& condition) const {
    return sim.report().waitFor(condition, kEventLimit);
  }

  sim::SimulatorThread sim;
  SerialPort port;  // after sim: closed before the stamp goes
};

// Sends command and reads up to replySize bytes: what arrived.
inline Bytes exchange(SerialPort& port, const Bytes& command, std::size_t replySize) {
  EXPECT_EQ(writeBytes(port, command.data(), command.size()), 1)
      << serialErrorText(port.lastError());
  Bytes reply(replySize);
  reply.resize(readBytes(port, reply.data(), reply.size()));
  return reply;
}

// Writes the telegram in one piece; whether it went out. The stamp judges a
// telegram however the program cuts it.
inline bool sendTelegram(SerialPort& port, const Telegram& telegram) {
  return writeBytes(port, telegram.data(), telegram.size()) == 1;
}

// A raw image whose every byte differs from its neighbours, with the part the
// telegram does not carry (812 on) filled too, to show it stays behind.
inline RawImage patternImage() {
  RawImage image{};
  image[0] = 'R';
  image[1] = 'A';
  image[2] = '0';
  image[3] = '1';
  for (std::size_t i = 4; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return image;
}

// "RA01" and the bytes the 1616 hexadecimal digits after it stand for.
inline constexpr std::size_t kCarriedBytes =
    kImageMagic.size() + (kTelegramPayloadSize - kImageMagic.size()) / 2;

// What the stamp decodes from image's telegram: the rest stays zero.
inline RawImage carriedPart(RawImage image) {
  std::fill(image.begin() + kCarriedBytes, image.end(), std::uint8_t{0});
  return image;
}

inline Telegram telegramOf(const RawImage& image) {
  return frameImageTelegram(hexImageText(image));
}

}  // namespace k36::test
