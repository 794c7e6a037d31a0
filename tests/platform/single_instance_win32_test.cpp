// The named mutex that keeps a second copy of the program from starting.
#include <gtest/gtest.h>

#include "platform/single_instance.h"

namespace k36::platform {
namespace {

TEST(SingleInstanceWin32, SecondGuardIsRefusedUntilTheFirstGoes) {
  {
    SingleInstanceLock first(runtimeFolder());
    EXPECT_EQ(first.path(), "Marquetto K36 Vodex") << "the mutex of the user's session";
    ASSERT_TRUE(first.acquire());
    EXPECT_TRUE(first.held());
    EXPECT_TRUE(first.acquire()) << "taking it again is no conflict";
    SingleInstanceLock second(runtimeFolder());
    EXPECT_FALSE(second.acquire());
    EXPECT_FALSE(second.held());
  }
  SingleInstanceLock next(runtimeFolder());
  EXPECT_TRUE(next.acquire());
  EXPECT_TRUE(next.held());
}

}  // namespace
}  // namespace k36::platform
