// The guard of a run on Windows: the named mutex, else the lock file beside
// the working copy, else none, which the session answers with a read-only run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "session/instance_guard.h"
#include "support/temp_dir.h"

namespace k36 {
namespace {

namespace fs = std::filesystem;

// A mutex name in a namespace that does not exist cannot be made.
constexpr const char* kNoMutex = "No such namespace\\";
// A mutex of this test's own, which tests of the program's guard running at
// the same time never meet.
constexpr const char* kOwnMutex = "Local\\InstanceGuardWin32 ";

TEST(InstanceGuardWin32, ASecondGuardIsRefusedUntilTheFirstGoes) {
  struct Case {
    const char* what;
    const char* mutexPrefix;
    bool lockFileBeside;
  };
  const Case cases[] = {{"the mutex", kOwnMutex, false},
                        {"no mutex: the lock file beside the working copy", kNoMutex, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir home;
    const std::string copy = home.file("Kalvor/Marquetto K36/lines.pce");
    InstanceGuard first(c.mutexPrefix, copy);
    InstanceGuard second(c.mutexPrefix, copy);
    ASSERT_EQ(first.acquire(), GuardOutcome::Held);
    EXPECT_EQ(fs::exists(home.file("Kalvor/Marquetto K36/Marquetto K36 Vodex.lock")),
              c.lockFileBeside);
    EXPECT_EQ(second.acquire(), GuardOutcome::OtherCopy);
    first.release();
    EXPECT_EQ(second.acquire(), GuardOutcome::Held);
  }
}

TEST(InstanceGuardWin32, WithNeitherThereIsNoGuard) {
  test::TempDir home;
  // A folder where the lock file would be: the file cannot be made.
  fs::create_directories(fs::u8path(home.file(platform::kInstanceLockFileName)));
  InstanceGuard guard(kNoMutex, home.file("lines.pce"));
  EXPECT_EQ(guard.acquire(), GuardOutcome::None);
}

}  // namespace
}  // namespace k36
