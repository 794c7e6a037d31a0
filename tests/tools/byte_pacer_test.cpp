// The simulator's 9600-baud pace: runs of bytes on absolute due times.
#include "k36-sim/byte_pacer.h"

#include <gtest/gtest.h>

namespace k36::sim {
namespace {

using Clock = BytePacer::Clock;
using std::chrono::microseconds;

constexpr Clock::duration kByte = BytePacer::byteTimes(1);

TEST(BytePacerTest, ByteTimeIsTenBitsAt9600BaudWithoutRoundingAddingUp) {
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::nanoseconds>(kByte).count(), 1'041'666);
  // 9600 bytes take exactly ten seconds, not 9600 rounded byte times.
  EXPECT_EQ(BytePacer::byteTimes(9600), std::chrono::seconds(10));
}

TEST(BytePacerTest, LateWakeUpsKeepTheRunsSchedule) {
  BytePacer pacer;
  const Clock::time_point start = Clock::now();
  ASSERT_TRUE(pacer.ready(start));
  pacer.moved(start, false);
  EXPECT_FALSE(pacer.ready(start + kByte - microseconds(1)));
  EXPECT_EQ(pacer.wait(start), kByte);

  // Every byte was waiting, and the loop woke 3 ms after each due time: the
  // bytes still fall due on the run's own schedule, so the lateness does not
  // add up; the loop catches up with the bytes already due.
  for (int n = 1; n < 100; ++n) {
    const Clock::time_point due = start + BytePacer::byteTimes(n);
    const Clock::time_point woke = due + std::chrono::milliseconds(3);
    ASSERT_TRUE(pacer.ready(woke)) << n;
    pacer.moved(woke, true);
  }
  EXPECT_EQ(pacer.wait(start), BytePacer::byteTimes(100));
}

TEST(BytePacerTest, ByteAfterAnIdleLineStartsANewRun) {
  BytePacer pacer;
  const Clock::time_point start = Clock::now();
  pacer.moved(start, false);
  pacer.moved(start + kByte, true);
  // The line stood idle for a second: the next byte starts from its own time
  // and the idle second buys no burst.
  const Clock::time_point later = start + std::chrono::seconds(1);
  pacer.moved(later, false);
  EXPECT_FALSE(pacer.ready(later));
  EXPECT_EQ(pacer.wait(later), kByte);
}

TEST(BytePacerTest, FirstByteStartsARunEvenWhenItWaited) {
  BytePacer pacer;
  const Clock::time_point now = Clock::now();
  pacer.moved(now, true);
  EXPECT_EQ(pacer.wait(now), kByte);
}

}  // namespace
}  // namespace k36::sim
