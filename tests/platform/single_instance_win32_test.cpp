// The named mutex that keeps a second copy of the program from starting.
#include <gtest/gtest.h>

#include "platform/single_instance.h"
#include "support/temp_dir.h"

namespace k36::platform {
namespace {

// Exercises SingleInstanceLock in two forms: a mutex named from runtimeFolder(), and a lock file
// made by lockFileIn in a given folder. In each test a first lock acquires, and a second lock over
// the same name is refused while the first lives in an inner block. A new lock succeeds once that
// block has ended. Guards that cannot be made answer acquire() with true and held() with false, so
// only held() tells a real guard from none.
TEST(SingleInstanceWin32, SecondGuardIsRefusedUntilTheFirstGoes) {
  {
    SingleInstanceLock first(runtimeFolder());
    EXPECT_EQ(first.path(), "Marquetto K36 Vodex") << "the mutex of the user's session";
    ASSERT_TRUE(first.acquire());
    EXPECT_TRUE(first.held());
    // A lock that already holds its name gets true again, so repeated acquire calls are harmless.
    EXPECT_TRUE(first.acquire()) << "taking it again is no conflict";
    SingleInstanceLock second(runtimeFolder());
    EXPECT_FALSE(second.acquire());
    EXPECT_FALSE(second.held());
  }
  // Both locks of the inner block are destroyed by now, and that alone frees the name for this
  // one.
  SingleInstanceLock next(runtimeFolder());
  EXPECT_TRUE(next.acquire());
  EXPECT_TRUE(next.held());
}

TEST(SingleInstanceWin32, LockFileIsRefusedToASecondHolderUntilTheFirstGoes) {
  test::TempDir dir;
  {
    SingleInstanceLock first = SingleInstanceLock::lockFileIn(dir.path());
    EXPECT_EQ(first.path(), dir.path() + "\\Marquetto K36 Vodex.lock");
    ASSERT_TRUE(first.acquire());
    EXPECT_TRUE(first.held());
    SingleInstanceLock second = SingleInstanceLock::lockFileIn(dir.path());
    EXPECT_FALSE(second.acquire());
    EXPECT_FALSE(second.held());
  }
  SingleInstanceLock next = SingleInstanceLock::lockFileIn(dir.path());
  EXPECT_TRUE(next.acquire());
  EXPECT_TRUE(next.held());
}

// The caller then looks for a guard elsewhere.
TEST(SingleInstanceWin32, GuardsThatCannotBeMadeRefuseNothingAndHoldNothing) {
  test::TempDir dir;
  // A name with a namespace prefix that does not exist cannot be created, so this lock neither
  // holds nor refuses.
  SingleInstanceLock mutex("No such namespace\\");
  EXPECT_TRUE(mutex.acquire());
  EXPECT_FALSE(mutex.held());
  // The folder "missing" is never created, so no lock file can be made inside it.
  SingleInstanceLock lockFile = SingleInstanceLock::lockFileIn(dir.file("missing"));
  EXPECT_TRUE(lockFile.acquire());
  EXPECT_FALSE(lockFile.held());
}

}  // namespace
}  // namespace k36::platform
