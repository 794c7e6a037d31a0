// Recognising one file behind different spellings of its path.
#include "platform/file_identity.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace k36::platform {
namespace {

namespace fs = std::filesystem;

class FileIdentityTest : public ::testing::Test {
 protected:
  // Before each test this builds data/lines.pce, a file with the same content in other, a file
  // symlink, a folder symlink and a hard link.
  void SetUp() override {
    fs::create_directories(dir.file("data/sub"));
    fs::create_directories(dir.file("other"));
    test::writeFile(path, "KALVOR Marquetto K36:\r\n");
    // Holds the same bytes as the data file, so only identity, not content, can tell the two
    // apart.
    test::writeFile(dir.file("other/lines.pce"), "KALVOR Marquetto K36:\r\n");
    fs::create_symlink(path, dir.file("link.pce"));
    fs::create_directory_symlink(dir.file("data"), dir.file("datalink"));
    fs::create_hard_link(path, dir.file("hard.pce"));
  }

  test::TempDir dir;
  // Declared after dir, so the temporary folder exists when this path is built.
  std::string path = dir.file("data/lines.pce");
};

TEST_F(FileIdentityTest, SameFileUnderAnySpelling) {
  // Doubled separators, "." and ".." steps, symlinks to the file or its folder, and a hard link
  // all resolve to the one file.
  const std::string spellings[] = {
      path,
      dir.path() + "/data//lines.pce",
      dir.path() + "//data/./lines.pce",
      dir.path() + "/data/sub/../lines.pce",
      dir.file("link.pce"),
      dir.file("datalink/lines.pce"),
      dir.file("hard.pce"),
  };
  for (const std::string& spelling : spellings) EXPECT_TRUE(sameFile(spelling, path)) << spelling;
}

TEST_F(FileIdentityTest, RelativePathIsTakenFromTheCurrentFolder) {
  const fs::path before = fs::current_path();
  // The relative paths below resolve against this folder; the old folder is restored before the
  // checks.
  fs::current_path(dir.file("data/sub"));
  const bool same = sameFile("../lines.pce", path);
  const bool otherSame = sameFile("../../other/lines.pce", path);
  fs::current_path(before);
  EXPECT_TRUE(same);
  EXPECT_FALSE(otherSame);
}

// A missing file compares by its resolved folder plus its exact name: ".." and a folder link are
// resolved, a dangling link counts as its target, and a name that differs only in case differs.
TEST_F(FileIdentityTest, FilesThatDoNotExistYetCompareByCanonicalFolderAndName) {
  const std::string missing = dir.file("data/new.pce");
  EXPECT_TRUE(sameFile(dir.path() + "/data/sub/../new.pce", missing));
  EXPECT_TRUE(sameFile(dir.file("datalink//new.pce"), missing));
  fs::create_symlink(missing, dir.file("dangling.pce"));
  EXPECT_TRUE(sameFile(dir.file("dangling.pce"), missing)) << "the link's target would be written";
  EXPECT_FALSE(sameFile(dir.file("data/New.pce"), missing));
  EXPECT_FALSE(sameFile(dir.file("other/new.pce"), missing));
  EXPECT_FALSE(sameFile(dir.file("data/new.pce"), path));
}

TEST_F(FileIdentityTest, DifferentFilesAndUnresolvablePathsDiffer) {
  EXPECT_FALSE(sameFile(dir.file("other/lines.pce"), path));
  // A folder never equals a file.
  EXPECT_FALSE(sameFile(dir.file("data/sub"), path));
  EXPECT_FALSE(sameFile(dir.file("absent/folder/lines.pce"), path));
  // An empty path matches nothing, and an unresolvable path matches only its own identical text.
  EXPECT_FALSE(sameFile("", path));
  EXPECT_TRUE(sameFile(dir.file("absent/x"), dir.file("absent/x"))) << "the same text";
}

}  // namespace
}  // namespace k36::platform
