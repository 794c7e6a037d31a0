// Temporary files of rewrites: held while they live, and the ones crashes
// left removed without touching anything else.
#include "platform/temp_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/file_access.h"
#include "platform/other_process.h"
#include "support/temp_dir.h"

namespace k36::platform {
namespace {

namespace fs = std::filesystem;

// Checks removeLeftTempFiles, which deletes rewrite files left beside a target, and TempFile,
// which makes such a file for a rewrite and puts it in the target's place on commit. entriesOf
// lists a folder's names, so a test can compare the folder before and after a sweep. The first
// test sweeps a table of names and kinds and counts what goes; the second sweeps while a rewrite
// is still under way.
std::set<std::string> entriesOf(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

TEST(LeftTempFiles, OnlyStaleFilesOfTheTargetsOwnPatternAreRemoved) {
  test::TempDir dir;
  const std::string target = dir.file("data.pce");
  test::writeFile(target, "data");
  enum class Kind { File, Held, Folder, Link };
  struct Case {
    const char* name;
    Kind kind;
    bool removed;
  };
  // Only the first two rows are removed, which gives the count of 2 below: a dot, the target's
  // full name, ".tmp-" and six letters or digits, in a plain file that nobody holds. Five or seven
  // characters, an underscore, no leading dot, another target's name, an extra part, a folder or a
  // link all stay.
  const Case cases[] = {
      {".data.pce.tmp-a1B2c3", Kind::File, true},
      {".data.pce.tmp-ZZ9zz9", Kind::File, true},
      {".data.pce.tmp-Held01", Kind::Held, false},
      {".data.pce.tmp-abc12", Kind::File, false},
      {".data.pce.tmp-abc1234", Kind::File, false},
      {".data.pce.tmp-ab_c12", Kind::File, false},
      {"data.pce.tmp-abc123", Kind::File, false},
      {".other.pce.tmp-abc123", Kind::File, false},
      {".data.pce.damaged.tmp-abc123", Kind::File, false},
      {".data.pce.tmp-dir123", Kind::Folder, false},
      {".data.pce.tmp-lnk123", Kind::Link, false},
  };
  // The holders live in this vector until the test ends, so the held file is still held during the
  // sweep.
  std::vector<std::unique_ptr<test::LockHolder>> holders;
  for (const Case& c : cases) {
    const std::string path = dir.file(c.name);
    switch (c.kind) {
      case Kind::File:
        test::writeFile(path, "left");
        break;
      case Kind::Held:
        test::writeFile(path, "being written");
        holders.push_back(std::make_unique<test::LockHolder>(path));
        ASSERT_TRUE(holders.back()->locked());
        break;
      case Kind::Folder:
        fs::create_directory(path);
        break;
      case Kind::Link:
        fs::create_symlink(target, path);
        break;
    }
  }
  EXPECT_EQ(removeLeftTempFiles(target), 2);
  for (const Case& c : cases)
    EXPECT_EQ(fs::exists(fs::symlink_status(dir.file(c.name))), !c.removed) << c.name;
  // The sweep has not touched the target, not even through the link that points at it.
  EXPECT_EQ(test::readFile(target), "data");
}

TEST(LeftTempFiles, ARewriteInProgressKeepsItsFile) {
  test::TempDir dir;
  const std::string target = dir.file("data.pce");
  test::writeFile(target, "old");
  TempFile temp(target);
  ASSERT_TRUE(temp.isOpen());
  // This listing is taken while the rewrite's own temporary file exists, so the sweep below must
  // leave it exactly as it was.
  const std::set<std::string> during = entriesOf(dir.path());
  EXPECT_EQ(removeLeftTempFiles(target), 0);
  EXPECT_EQ(entriesOf(dir.path()), during);
  ASSERT_TRUE(temp.write("new"));
  ASSERT_TRUE(temp.takeNewFileMode());
  EXPECT_TRUE(temp.commit());
  EXPECT_EQ(test::readFile(target), "new");
  // After commit the temporary file is gone and only the target remains.
  EXPECT_EQ(entriesOf(dir.path()), std::set<std::string>{"data.pce"});
}

}  // namespace
}  // namespace k36::platform
