// The known folders on Windows and the working copy's place below them.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/user_folders.h"
#include "storage/file_locations.h"

namespace k36 {
namespace {

// Checks that appDataFolder is a full drive path ending in the roaming application data folder,
// that locateWorkingCopy places the working copy below it, and that programFolder ends in a
// separator and holds this test's executable. endsWith is a plain suffix test and gives false when
// end is longer than text.
bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(UserFoldersWin32, WorkingCopyBelowTheRoamingApplicationData) {
  platform::SystemUserFolders folders;
  const auto appData = folders.appDataFolder();
  ASSERT_TRUE(appData);
  EXPECT_TRUE(endsWith(*appData, "\\AppData\\Roaming")) << *appData;
  // In "C:\..." characters 1 and 2 are ":\", so this checks for a drive letter in front of them.
  EXPECT_EQ(appData->substr(1, 2), ":\\") << "a full path with its drive";
  EXPECT_EQ(locateWorkingCopy(folders), *appData + "\\Kalvor\\Marquetto K36\\lines.pce");
}

TEST(UserFoldersWin32, ProgramFolderHoldsTheRunningProgram) {
  platform::SystemUserFolders folders;
  const auto program = folders.programFolder();
  ASSERT_TRUE(program);
  EXPECT_EQ(program->back(), '\\');
  // The folder ends in a backslash, so the executable's name is appended directly.
  EXPECT_TRUE(std::filesystem::exists(*program + "k36_platform_windows_tests.exe")) << *program;
}

}  // namespace
}  // namespace k36
