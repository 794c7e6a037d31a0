// The simulated stamp on any byte stream from the program, in any of its
// fault modes, and its telegram check on any 1631 bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "k36-sim/device_protocol.h"
#include "k36-sim/telegram_check.h"

namespace {

using k36::fuzz::require;

// The most stray bytes the fuzzer asks for.
constexpr std::size_t kMostStrayBytes = 12;
// The longest answer, the preparation, with stray bytes before it and the
// Xoff behind it.
constexpr std::size_t kLongestReply = kMostStrayBytes + k36::sim::kPreparationSize + 1;
constexpr std::size_t kOptionBytes = 3;

// The first byte picks the fault modes, the next two where the line goes dead
// and how many stray bytes come before each answer.
k36::sim::SimOptions optionsFrom(const std::uint8_t* data) {
  k36::sim::SimOptions options;
  options.silent = (data[0] & 0x01) != 0;
  options.shortIdentification = (data[0] & 0x02) != 0;
  options.shortBootware = (data[0] & 0x04) != 0;
  options.shortPreparation = (data[0] & 0x08) != 0;
  options.xoffHeld = (data[0] & 0x10) != 0;
  options.garbage = (data[0] & 0x20) != 0;
  if ((data[0] & 0x40) != 0)
    options.hangUpAfter = (std::size_t{data[1]} << 8 | data[2]) % (k36::kTelegramSize + 1);
  if ((data[0] & 0x80) != 0) {
    options.hangUpInAnswer = data[1];
    options.strayBytes = data[2] % (kMostStrayBytes + 1);
  }
  return options;
}

void runProtocol(const std::uint8_t* data, std::size_t size) {
  if (size < kOptionBytes) return;
  k36::sim::DeviceProtocol device(
      optionsFrom(data), [](k36::sim::SimEvent event, const k36::sim::TelegramCheck* check) {
        const bool isTelegram = event == k36::sim::SimEvent::TelegramAccepted ||
                                event == k36::sim::SimEvent::TelegramRefused;
        require(isTelegram == (check != nullptr), "a verdict comes with each telegram event");
      });
  k36::sim::Bytes reply;
  for (std::size_t i = kOptionBytes; i < size; ++i) {
    const std::size_t before = reply.size();
    const bool lineUp = device.receive(data[i], reply);
    require(reply.size() - before <= kLongestReply, "one byte brings at most one answer");
    if (!lineUp) return;
  }
  // The program let go in the middle of a telegram.
  device.abandonTelegram();
}

void checkTelegramBytes(const std::uint8_t* data, std::size_t size) {
  k36::Telegram telegram{};
  std::copy(data, data + std::min(size, telegram.size()), telegram.begin());
  const k36::sim::TelegramCheck check = k36::sim::checkTelegram(telegram);
  require(check.accepted == check.refusal.empty(), "a refusal says why");
  const auto tail = check.image.begin() + 812;
  require(std::all_of(tail, check.image.end(), [](std::uint8_t b) { return b == 0; }),
          "the untransmitted part of the image stays zero");
  if (check.accepted)
    require(std::equal(k36::kImageMagic.begin(), k36::kImageMagic.end(), check.image.begin()),
            "an accepted image starts with RA01");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  runProtocol(data, size);
  checkTelegramBytes(data, size);
  return 0;
}
