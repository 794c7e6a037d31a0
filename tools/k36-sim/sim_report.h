// What the simulated stamp has seen so far, for the tests and benchmarks
// that drive it from another thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

#include "k36-sim/telegram_check.h"

namespace k36::sim {

enum class SimEvent {
  Identification,
  Bootware,
  Preparation,
  PreparationAcknowledged,
  TelegramAccepted,
  TelegramRefused,
  OutputHeld,  // an Xoff of the stamp has stopped the program's output
  HungUp
};

// One line of the event output, such as "telegram refused: check byte does not match".
std::string describeEvent(SimEvent event, const TelegramCheck* telegram);

struct SimCounts {
  int identifications = 0;
  int bootwareQueries = 0;
  int preparations = 0;
  int acknowledgements = 0;
  int telegramsAccepted = 0;
  int telegramsRefused = 0;
  int outputHolds = 0;
  bool hungUp = false;
  std::string lastRefusal;
  RawImage lastImage{};
  Telegram lastTelegram{};        // the bytes of the last accepted telegram
  std::size_t bytesReceived = 0;  // every byte from the program so far
  int catchUps = 0;               // catch-ups done on request
  int stormPulses = 0;            // Xoff/Xon pulses of the storm sent
  bool ended = false;             // the simulator no longer serves the port
};

class SimReport {
 public:
  // telegram is the verdict for the two telegram events, else null.
  void record(SimEvent event, const TelegramCheck* telegram);
  void recordReceived(std::size_t count);
  void recordCatchUp();
  void recordStormPulse();
  void recordEnd();
  SimCounts snapshot() const;
  // Waits until condition holds for the counts, or at most limit; whether it holds.
  bool waitFor(const std::function<bool(const SimCounts&)>& condition,
               std::chrono::milliseconds limit) const;

 private:
  mutable std::mutex m_mutex;
  mutable std::condition_variable m_changed;
  void update(const std::function<void(SimCounts&)>& change);

  SimCounts m_counts;
};

}  // namespace k36::sim
