// The temporary files earlier crashes left beside the working copy and the
// settings file, removed at start.
#include "storage/left_temporaries.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/other_process.h"
#include "support/temp_dir.h"

namespace k36 {
namespace {

namespace fs = std::filesystem;

TEST(LeftTemporaries, OnlyTheProgramsOwnInItsOwnFoldersAreRemoved) {
  test::TempDir dir;
  const std::string copyFolder = dir.file("Kalvor/Marquetto K36");
  const std::string settingsFolder = dir.file("KALVOR/K36 Vodex easy");
  const std::string userFolder = dir.file("stempel");
  for (const std::string& folder : {copyFolder, settingsFolder, userFolder})
    fs::create_directories(folder);
  struct Case {
    std::string path;
    bool removed;
  };
  const Case cases[] = {
      {copyFolder + "/.lines.pce.tmp-Ab12Cd", true},
      {copyFolder + "/.lines.pce.damaged.tmp-Ab12Cd", true},
      {settingsFolder + "/.1.10.conf.tmp-Ab12Cd", true},
      {copyFolder + "/.muster.pce.tmp-Ab12Cd", false},  // a Save As into this folder
      {userFolder + "/.lines.pce.tmp-Ab12Cd", false},   // not the program's folder
      {settingsFolder + "/.lines.pce.tmp-Ab12Cd", false},
      {copyFolder + "/.lines.pce.tmp-Held01", false},  // a rewrite in progress
  };
  for (const Case& c : cases) test::writeFile(c.path, "left");
  const test::LockHolder writer(copyFolder + "/.lines.pce.tmp-Held01");
  ASSERT_TRUE(writer.locked());

  EXPECT_EQ(removeLeftTemporaries(copyFolder + "/lines.pce", settingsFolder + "/1.10.conf"), 3);
  for (const Case& c : cases) EXPECT_EQ(fs::exists(c.path), !c.removed) << c.path;

  test::writeFile(cases[2].path, "left");
  EXPECT_EQ(removeLeftTemporaries(copyFolder + "/lines.pce", ""), 0) << "no settings file";
  EXPECT_TRUE(fs::exists(cases[2].path));
}

}  // namespace
}  // namespace k36
