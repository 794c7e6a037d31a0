// Where the program's start points the window at the serial ports.
#include "app/port_environment.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/scoped_env.h"

namespace k36::test {
namespace {

// An unset or empty variable keeps the system's own folder; a set one replaces only its own root,
// the other staying the system's.
TEST(PortEnvironment, SetFoldersReplaceTheSystemsOwn) {
  struct Case {
    std::optional<std::string> sysfs;
    std::optional<std::string> dev;
    std::string expectedSysfs;
    std::string expectedDev;
  };
  // A default PortRoots gives the system's folders that the cases compare with.
  const PortRoots system;
  const Case cases[] = {
      {std::nullopt, std::nullopt, system.sysfs, system.dev},
      {"", "", system.sysfs, system.dev},
      {"/tmp/t/sys", std::nullopt, "/tmp/t/sys", system.dev},
      {"/tmp/t/sys", "/tmp/t/dev", "/tmp/t/sys", "/tmp/t/dev"},
  };
  for (const Case& c : cases) {
    // A nullopt case leaves the variable unset; the failure message then reads "(unset)".
    const ScopedEnv sysfs("K36_SYSFS_ROOT", c.sysfs);
    const ScopedEnv dev("K36_DEV_ROOT", c.dev);
    const PortRoots roots = portRootsFromEnvironment();
    EXPECT_EQ(roots.sysfs, c.expectedSysfs) << c.sysfs.value_or("(unset)");
    EXPECT_EQ(roots.dev, c.expectedDev) << c.dev.value_or("(unset)");
  }
}

}  // namespace
}  // namespace k36::test
