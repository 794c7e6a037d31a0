// Spacing bytes at the pace of a 9600-baud line with 10 bits per character.
#pragma once

#include <chrono>
#include <cstdint>

namespace k36::sim {

// Bytes move in runs: byte n of a run is due n byte times after the run's
// first, worked out from the count, so neither a late wake-up nor rounding
// adds up over a telegram. A byte that was there at its due time belongs to
// the run, however late the loop came to move it; one that came to an idle
// line starts a new run, so idle time is not saved up for a burst.
class BytePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // The time count bytes take on the line.
  static constexpr Clock::duration byteTimes(std::int64_t count) {
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::nanoseconds(count * kNanosecondsPerByteTimes9600 / 9600));
  }

  bool ready(Clock::time_point now) const { return now >= next(); }
  Clock::duration wait(Clock::time_point now) const {
    return ready(now) ? Clock::duration::zero() : next() - now;
  }
  // One byte has moved now; waited says it was there at its due time.
  void moved(Clock::time_point now, bool waited) {
    if (waited && m_count > 0) {
      ++m_count;
      return;
    }
    m_start = now;
    m_count = 1;
  }

 private:
  static constexpr std::int64_t kNanosecondsPerByteTimes9600 = 10 * 1'000'000'000LL;

  Clock::time_point next() const { return m_start + byteTimes(m_count); }

  Clock::time_point m_start{};
  std::int64_t m_count = 0;
};

}  // namespace k36::sim
