// The simulator's record of events.
#include "k36-sim/sim_report.h"

namespace k36::sim {
namespace {

void count(SimCounts& counts, SimEvent event, const TelegramCheck* telegram) {
  // Runs under the report's mutex, since record() reaches it only through update().
  switch (event) {
    case SimEvent::Identification:
      ++counts.identifications;
      break;
    case SimEvent::Bootware:
      ++counts.bootwareQueries;
      break;
    case SimEvent::Preparation:
      ++counts.preparations;
      break;
    case SimEvent::PreparationAcknowledged:
      ++counts.acknowledgements;
      break;
    case SimEvent::TelegramAccepted:
      ++counts.telegramsAccepted;
      // Image and bytes are replaced only when a verdict comes with the event; with null, the
      // earlier ones stay.
      if (telegram) {
        counts.lastImage = telegram->image;
        counts.lastTelegram = telegram->telegram;
      }
      break;
    case SimEvent::TelegramRefused:
      ++counts.telegramsRefused;
      // With no verdict, lastRefusal keeps the previous refusal.
      if (telegram) counts.lastRefusal = telegram->refusal;
      break;
    case SimEvent::OutputHeld:
      ++counts.outputHolds;
      break;
    case SimEvent::HungUp:
      // A flag rather than a count, so a second hang-up changes nothing.
      counts.hungUp = true;
      break;
  }
}

}  // namespace

std::string describeEvent(SimEvent event, const TelegramCheck* telegram) {
  switch (event) {
    case SimEvent::Identification:
      return "identification";
    case SimEvent::Bootware:
      return "bootware";
    case SimEvent::Preparation:
      return "preparation";
    case SimEvent::PreparationAcknowledged:
      return "preparation acknowledged";
    case SimEvent::TelegramAccepted:
      return "telegram accepted";
    case SimEvent::TelegramRefused:
      // A null verdict reads as "telegram refused: incomplete".
      return "telegram refused: " + (telegram ? telegram->refusal : std::string("incomplete"));
    case SimEvent::OutputHeld:
      return "output held";
    case SimEvent::HungUp:
      return "hung up";
  }
  // Reached only for a value outside the enumerators, which gives an empty line.
  return {};
}

void SimReport::record(SimEvent event, const TelegramCheck* telegram) {
  update([&](SimCounts& counts) { count(counts, event, telegram); });
}

void SimReport::recordReceived(std::size_t count) {
  update([count](SimCounts& counts) { counts.bytesReceived += count; });
}

void SimReport::recordCatchUp() {
  update([](SimCounts& counts) { ++counts.catchUps; });
}

void SimReport::recordStormPulse() {
  update([](SimCounts& counts) { ++counts.stormPulses; });
}

void SimReport::recordEnd() {
  update([](SimCounts& counts) { counts.ended = true; });
}

void SimReport::update(const std::function<void(SimCounts&)>& change) {
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    change(m_counts);
  }
  // Notifying after the lock is released lets woken waiters take the mutex at once; each change
  // wakes every waitFor so that it can test its condition again.
  m_changed.notify_all();
}

SimCounts SimReport::snapshot() const {
  const std::lock_guard<std::mutex> lock(m_mutex);
  // Returns a copy, so the caller can read it without holding the lock.
  return m_counts;
}

bool SimReport::waitFor(const std::function<bool(const SimCounts&)>& condition,
                        std::chrono::milliseconds limit) const {
  std::unique_lock<std::mutex> lock(m_mutex);
  // The condition is tested under the lock before any wait, so one that already holds returns true
  // at once; false comes only when limit passes with it still failing.
  return m_changed.wait_for(lock, limit, [&] { return condition(m_counts); });
}

}  // namespace k36::sim
