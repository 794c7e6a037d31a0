// Where the working copy and the settings file are put, including when the
// folder lookups fail.
#include "storage/file_locations.h"

#include <gtest/gtest.h>

#include <deque>
#include <new>

#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace k36 {
namespace {

using Folder = std::optional<std::string>;

// Answers the application-data lookups in turn; none left means failure.
class ScriptedFolders : public platform::UserFolders {
 public:
  // Counts every call and hands out the next scripted answer. A nullopt entry fails one lookup but
  // keeps later answers, which is how the second case fails once and then succeeds.
  Folder appDataFolder() override {
    ++appDataAsked;
    if (appData.empty()) return std::nullopt;
    Folder next = appData.front();
    appData.pop_front();
    return next;
  }
  Folder configFolder() override { return config; }
  Folder programFolder() override { return program; }

  std::deque<Folder> appData;
  Folder config;
  // The program folder ends in a slash, and the expected paths show that lines.pce is appended
  // directly: "/opt/k36/bin/" gives "/opt/k36/bin/lines.pce".
  Folder program = "/opt/k36/bin/";
  int appDataAsked = 0;
};

// The application-data folder is asked at most twice, then the program folder, then the bare file
// name. An asked count of 2 when both fail shows there is no third attempt.
TEST(FileLocations, WorkingCopyBelowAppDataAskedTwiceElseBesideTheProgram) {
  struct Case {
    const char* what;
    std::deque<Folder> appData;
    Folder program;
    std::string expected;
    int asked;
  };
  const Case cases[] = {
      {"first answer", {"/d"}, "/opt/", "/d/Kalvor/Marquetto K36/lines.pce", 1},
      {"second answer", {std::nullopt, "/d2"}, "/opt/", "/d2/Kalvor/Marquetto K36/lines.pce", 2},
      {"both fail", {}, "/opt/k36/bin/", "/opt/k36/bin/lines.pce", 2},
      {"everything fails", {}, std::nullopt, "lines.pce", 2},
  };
  for (const Case& c : cases) {
    ScriptedFolders folders;
    folders.appData = c.appData;
    folders.program = c.program;
    EXPECT_EQ(locateWorkingCopy(folders), c.expected) << c.what;
    EXPECT_EQ(folders.appDataAsked, c.asked) << c.what;
  }
}

// Without a config folder, the settings path is the empty string rather than a relative name.
TEST(FileLocations, SettingsFileBelowTheConfigFolderOrNowhere) {
  ScriptedFolders folders;
  folders.config = "/home/u/.config";
  EXPECT_EQ(settingsFilePath(folders), "/home/u/.config/KALVOR/K36 Vodex easy/1.10.conf");
  folders.config = std::nullopt;
  EXPECT_EQ(settingsFilePath(folders), "");
}

// With XDG_DATA_HOME unset, the data folder falls back to HOME/.local/share. XDG_CONFIG_HOME is
// taken exactly as set.
TEST(FileLocations, SystemFoldersFollowTheEnvironment) {
  test::TempDir dir;
  test::ScopedEnv home("HOME", dir.path());
  test::ScopedEnv data("XDG_DATA_HOME", std::nullopt);
  test::ScopedEnv config("XDG_CONFIG_HOME", dir.file("conf"));
  platform::SystemUserFolders folders;
  EXPECT_EQ(locateWorkingCopy(folders),
            dir.path() + "/.local/share/Kalvor/Marquetto K36/lines.pce");
  EXPECT_EQ(settingsFilePath(folders), dir.path() + "/conf/KALVOR/K36 Vodex easy/1.10.conf");
}

// The lookups report by result; what they throw (running out of memory) is
// caught where storage is entered, and the location is then unknown.
class ThrowingFolders : public platform::UserFolders {
 public:
  Folder appDataFolder() override { throw std::bad_alloc(); }
  Folder configFolder() override { throw std::bad_alloc(); }
  Folder programFolder() override { throw std::bad_alloc(); }
};

// Both lookups turn the exception into an empty result instead of letting it escape.
TEST(FileLocations, AFailingLookupLeavesTheLocationUnknown) {
  ThrowingFolders folders;
  EXPECT_EQ(locateWorkingCopy(folders), "");
  EXPECT_EQ(settingsFilePath(folders), "");
}

}  // namespace
}  // namespace k36
