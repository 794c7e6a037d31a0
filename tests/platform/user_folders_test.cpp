// The per-user folders from the XDG variables, and the program's own folder.
#include "platform/user_folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <optional>

#include "support/scoped_env.h"

namespace k36::platform {
namespace {

using Value = std::optional<std::string>;

// Tests SystemUserFolders' lookups of the per-user data and config folders against a table of
// environment settings, and its programFolder against the link /proc/self/exe. Each Case row gives
// the XDG variable, HOME and the expected folder, where an empty optional means the lookup must
// fail. checkCases sets both variables for one row at a time and calls the lookup through a member
// pointer, so both folders share one table.
struct Case {
  const char* what;
  Value xdg;
  Value home;
  Value expected;  // nothing: the lookup fails
};

// The same rules serve both folders; only the variable and the default differ.
void checkCases(const char* variable, const char* belowHome,
                std::optional<std::string> (SystemUserFolders::*lookup)()) {
  // belowHome starts with a slash, so "/home/u" + home gives "/home/u/.local/share". With HOME "/"
  // the row expects home alone, so the slash of the root is not doubled.
  const std::string home(belowHome);
  const Case cases[] = {
      {"XDG set", "/x/data", "/home/u", "/x/data"},
      {"XDG wins over HOME, trailing slashes dropped", "/x/data//", "/home/u", "/x/data"},
      {"XDG unset", std::nullopt, "/home/u", "/home/u" + home},
      {"XDG empty", "", "/home/u/", "/home/u" + home},
      {"XDG relative is ignored", "data", "/home/u", "/home/u" + home},
      {"root as HOME", std::nullopt, "/", home},
      {"root as XDG leaves the empty folder", "/", std::nullopt, ""},
      {"nothing set", std::nullopt, std::nullopt, std::nullopt},
      {"both empty", "", "", std::nullopt},
      {"HOME relative", std::nullopt, "home/u", std::nullopt},
  };
  for (const Case& c : cases) {
    // Per the row names, nullopt stands for an unset variable and "" for one that is set but
    // empty.
    test::ScopedEnv xdg(variable, c.xdg);
    test::ScopedEnv homeVariable("HOME", c.home);
    // A fresh object for each row, made after both variables are set.
    SystemUserFolders folders;
    EXPECT_EQ((folders.*lookup)(), c.expected) << variable << ": " << c.what;
  }
}

TEST(UserFolders, AppDataFolderFollowsXdgDataHome) {
  checkCases("XDG_DATA_HOME", "/.local/share", &SystemUserFolders::appDataFolder);
}

TEST(UserFolders, ConfigFolderFollowsXdgConfigHome) {
  checkCases("XDG_CONFIG_HOME", "/.config", &SystemUserFolders::configFolder);
}

TEST(UserFolders, ProgramFolderHoldsTheRunningExecutable) {
  SystemUserFolders folders;
  const auto folder = folders.programFolder();
  ASSERT_TRUE(folder.has_value());
  ASSERT_EQ(folder->back(), '/');
  char self[PATH_MAX];
  // readlink adds no terminating null, so the string is built from the returned length.
  const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self);
  ASSERT_GT(length, 0);
  const std::string executable(self, static_cast<std::size_t>(length));
  // The folder ends in a slash, so what follows it in the executable's path must be the bare file
  // name, with no further slash.
  EXPECT_EQ(executable.substr(0, folder->size()), *folder);
  EXPECT_EQ(executable.find('/', folder->size()), std::string::npos);
}

}  // namespace
}  // namespace k36::platform
