// Spacing bytes at the pace of a 9600-baud line with 10 bits per character.
#pragma once

#include <chrono>

namespace k36::sim {

class BytePacer {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr Clock::duration kByteTime =
      std::chrono::nanoseconds(1'000'000'000LL * 10 / 9600);

  bool ready(Clock::time_point now) const { return now >= m_next; }
  Clock::duration wait(Clock::time_point now) const {
    return ready(now) ? Clock::duration::zero() : m_next - now;
  }
  // One byte has moved now; the next may move one byte time after this one's
  // slot. A slot missed by less than a byte time keeps the schedule, so wake-up
  // delays do not add up; after a longer pause the schedule starts again from
  // now, so idle time is not saved up for a burst.
  void moved(Clock::time_point now) {
    m_next = (now - m_next > kByteTime ? now : m_next) + kByteTime;
  }

 private:
  Clock::time_point m_next{};
};

}  // namespace k36::sim
