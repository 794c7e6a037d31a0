// The minute refresh: one rebuild per turn of the minute.
#include "composer/minute_ticker.h"

#include <gtest/gtest.h>

#include <vector>

namespace k36 {
namespace {

TEST(MinuteTicker, RebuildsOnceWhenTheMinuteTurns) {
  struct Tick {
    int minute;
    bool rebuild;
  };
  const std::vector<Tick> ticks{{5, true},  {5, false}, {5, false}, {6, true}, {6, false},
                                {59, true}, {0, true},  {0, false}, {59, true}};
  MinuteTicker ticker;
  for (std::size_t i = 0; i < ticks.size(); ++i)
    EXPECT_EQ(ticker.tick(ticks[i].minute), ticks[i].rebuild) << "tick " << i;
}

}  // namespace
}  // namespace k36
