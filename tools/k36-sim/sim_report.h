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
};

class SimReport {
 public:
  // telegram is the verdict for the two telegram events, else null.
  void record(SimEvent event, const TelegramCheck* telegram);
  SimCounts snapshot() const;
  // Waits until condition holds for the counts, or at most limit; whether it holds.
  bool waitFor(const std::function<bool(const SimCounts&)>& condition,
               std::chrono::milliseconds limit) const;

 private:
  mutable std::mutex m_mutex;
  mutable std::condition_variable m_changed;
  SimCounts m_counts;
};

}  // namespace k36::sim
