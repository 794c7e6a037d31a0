// The single-instance guard between real processes, and where its file lies.
#include "platform/single_instance.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace k36::platform {
namespace {

// Tries the guard in a forked process, which sees only what another running
// copy of the program would see.
bool acquiresInOtherProcess(const std::string& folder) {
  // The child exits 0 only when it both acquired and holds the guard; any other end, including a
  // crash, counts as refused.
  const pid_t child = ::fork();
  if (child == 0) {
    SingleInstanceLock lock(folder);
    ::_exit(lock.acquire() && lock.held() ? 0 : 1);
  }
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A forked process that takes the guard and keeps it until it is killed,
// as a copy of the program would that dies without cleaning up.
class HolderProcess {
 public:
  explicit HolderProcess(const std::string& folder) {
    int ready[2];
    // If the pipe fails, no child exists and holding() stays false.
    if (::pipe(ready) != 0) return;
    m_child = ::fork();
    if (m_child == 0) {
      ::close(ready[0]);
      // The guard lives on the child's stack until the child is killed, so its destructor never
      // releases it.
      SingleInstanceLock lock(folder);
      const char taken = lock.acquire() && lock.held() ? 1 : 0;
      if (::write(ready[1], &taken, 1) != 1) ::_exit(2);
      // The child waits for signals forever, so only kill() ends it.
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char taken = 0;
    // Blocks until the child reports whether it took the guard.
    m_holding = ::read(ready[0], &taken, 1) == 1 && taken == 1;
    ::close(ready[0]);
  }
  ~HolderProcess() { kill(); }
  HolderProcess(const HolderProcess&) = delete;
  HolderProcess& operator=(const HolderProcess&) = delete;

  bool holding() const { return m_holding; }
  void kill() {
    if (m_child <= 0) return;
    ::kill(m_child, SIGKILL);
    ::waitpid(m_child, nullptr, 0);
    // Reset, so a later kill() or the destructor does nothing.
    m_child = -1;
  }

 private:
  pid_t m_child = -1;
  bool m_holding = false;
};

TEST(SingleInstanceLockTest, SecondProcessIsRefusedUntilTheFirstLetsGo) {
  test::TempDir dir;
  {
    SingleInstanceLock first(dir.path());
    ASSERT_TRUE(first.acquire());
    ASSERT_TRUE(first.held());
    // Taking the guard creates the lock file in the given folder.
    EXPECT_TRUE(std::filesystem::exists(dir.file(kInstanceLockFileName)));
    EXPECT_FALSE(acquiresInOtherProcess(dir.path()));
  }
  // Once first is destroyed at the end of its block, another process can take the guard.
  EXPECT_TRUE(acquiresInOtherProcess(dir.path()));
}

TEST(SingleInstanceLockTest, GuardOfAKilledHolderIsFreeAgain) {
  test::TempDir dir;
  HolderProcess holder(dir.path());
  ASSERT_TRUE(holder.holding());

  SingleInstanceLock lock(dir.path());
  EXPECT_FALSE(lock.acquire());
  EXPECT_FALSE(lock.held());

  // The holder dies by SIGKILL without releasing anything, yet the same lock object now succeeds.
  holder.kill();
  EXPECT_TRUE(lock.acquire());
  EXPECT_TRUE(lock.held());
}

TEST(SingleInstanceLockTest, SecondGuardInTheSameProcessIsRefused) {
  test::TempDir dir;
  SingleInstanceLock first(dir.path());
  SingleInstanceLock second(dir.path());
  ASSERT_TRUE(first.acquire());
  // A repeated acquire on the held object keeps succeeding, while another object for the same
  // folder is refused even in this process.
  EXPECT_TRUE(first.acquire()) << "taking a held guard again keeps it";
  EXPECT_FALSE(second.acquire());
}

// The caller then looks for a guard elsewhere.
TEST(SingleInstanceLockTest, UncreatableLockFileRefusesNothingAndHoldsNothing) {
  test::TempDir dir;
  // The folder does not exist, so no lock file can be made; acquire still returns true, while
  // held() stays false.
  SingleInstanceLock lock(dir.file("missing"));
  EXPECT_TRUE(lock.acquire());
  EXPECT_FALSE(lock.held());
}

TEST(SingleInstanceLockTest, LockFileCarriesTheGuardName) {
  // The guard's file name is appended to the folder after a slash.
  EXPECT_EQ(SingleInstanceLock("/run/user/1000").path(), "/run/user/1000/Marquetto K36 Vodex.lock");
}

TEST(RuntimeFolderTest, TakesTheFirstAbsoluteFolder) {
  struct Case {
    std::optional<std::string> runtimeDir;
    std::optional<std::string> tmpDir;
    std::string expected;
  };
  // XDG_RUNTIME_DIR wins when it is set and absolute. An empty or relative value is passed over
  // for TMPDIR, which must be absolute too, and otherwise the result is "/tmp".
  const Case cases[] = {
      {"/run/user/1000", "/var/tmp", "/run/user/1000"},
      {std::nullopt, "/var/tmp", "/var/tmp"},
      {"", "/var/tmp", "/var/tmp"},
      {"run/user/1000", std::nullopt, "/tmp"},
      {std::nullopt, "relative", "/tmp"},
      {std::nullopt, std::nullopt, "/tmp"},
  };
  for (const Case& c : cases) {
    // nullopt stands for an unset variable, as the failure message prints it.
    test::ScopedEnv runtime("XDG_RUNTIME_DIR", c.runtimeDir);
    test::ScopedEnv tmp("TMPDIR", c.tmpDir);
    EXPECT_EQ(runtimeFolder(), c.expected) << "XDG_RUNTIME_DIR=" << c.runtimeDir.value_or("(unset)")
                                           << " TMPDIR=" << c.tmpDir.value_or("(unset)");
  }
}

}  // namespace
}  // namespace k36::platform
