// Whole-file access on Windows: the lock file beside each file, atomic
// rewrites, read-only files, and paths with either separator.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/file_access.h"
#include "platform/file_identity.h"
#include "platform/lock_file_win32.h"
#include "platform/win32_text.h"
#include "support/temp_dir.h"

namespace k36::platform {
namespace {

namespace fs = std::filesystem;
using test::writeFile;

// Lists the names of all entries directly in folder, to show which lock and temporary files lie
// beside the data file.
std::set<std::string> entriesOf(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

class FileAccessWin32Test : public ::testing::Test {
 protected:
  // Joined with a backslash, the Windows separator.
  FileAccessWin32Test() : path(dir.path() + "\\data.pce") {}
  test::TempDir dir;
  std::string path;
};

TEST_F(FileAccessWin32Test, HeldLockRefusesEveryAccessAndLeavesNoLockFileBehind) {
  writeFile(path, "old");
  {
    UniqueHandle other;
    // lockBeside takes the wide path from widenUtf8; the handle kept in other holds the lock until
    // the block ends.
    ASSERT_EQ(lockBeside(widenUtf8(path), other), LockBeside::Locked);
    // The lock lives in a separate file named from a dot, the data file's name and ".lock".
    EXPECT_EQ(entriesOf(dir.path()), (std::set<std::string>{".data.pce.lock", "data.pce"}));
    std::string content;
    EXPECT_EQ(readFile(path, content), ReadResult::Failed);
    EXPECT_FALSE(replaceFile(path, "new"));
    EXPECT_FALSE(editFile(path, [](std::string& text) {
      text += "!";
      return true;
    }));
    // isWritableFile ignores the held lock and looks only at the file and its folder.
    EXPECT_TRUE(isWritableFile(path)) << "held for now, but the file and folder take writes";
    EXPECT_EQ(test::readFile(path), "old");
  }
  // Once other's handle is closed, the lock is free and an edit goes through.
  EXPECT_TRUE(editFile(path, [](std::string& text) {
    text += "!";
    return true;
  }));
  std::string content;
  EXPECT_EQ(readFile(path, content), ReadResult::Ok);
  EXPECT_EQ(content, "old!");
  EXPECT_EQ(entriesOf(dir.path()), std::set<std::string>{"data.pce"})
      << "neither lock file nor temporary file stays";
}

TEST_F(FileAccessWin32Test, LeftTemporaryFilesGoUnlessARewriteHoldsTheLock) {
  writeFile(path, "data");
  // Only this name, the data file's name with ".tmp-" and two numbers, counts as a leftover; the
  // others have one number, a letter, or another file's name.
  const std::string left = dir.path() + "\\.data.pce.tmp-12-3";
  const std::string others[] = {dir.path() + "\\.data.pce.tmp-12",
                                dir.path() + "\\.data.pce.tmp-a-3",
                                dir.path() + "\\.other.pce.tmp-12-3"};
  writeFile(left, "left");
  for (const std::string& other : others) writeFile(other, "not ours");
  {
    UniqueHandle rewrite;
    ASSERT_EQ(lockBeside(widenUtf8(path), rewrite), LockBeside::Locked);
    // While a rewrite's lock is held, nothing is removed and the count is 0.
    EXPECT_EQ(removeLeftTempFiles(path), 0);
  }
  // With the lock gone, exactly the one leftover is removed and counted.
  EXPECT_EQ(removeLeftTempFiles(path), 1);
  EXPECT_FALSE(fs::exists(left));
  for (const std::string& other : others) EXPECT_TRUE(fs::exists(other)) << other;
  EXPECT_EQ(test::readFile(path), "data");
}

TEST_F(FileAccessWin32Test, MissingFileOrFolderReadsAsMissingAndReplaceCreatesTheFile) {
  std::string content = "stale";
  EXPECT_EQ(readFile(path, content), ReadResult::Missing);
  EXPECT_EQ(readFile(dir.path() + "\\no folder\\data.pce", content), ReadResult::Missing);
  EXPECT_FALSE(replaceFile(dir.path() + "\\no folder\\data.pce", "x"));
  // The content holds a NUL byte and a CRLF, five bytes written unchanged; reading with a cap of 3
  // then gives "a", NUL and "b".
  EXPECT_TRUE(replaceFile(path, std::string("a\0b\r\n", 5)));
  EXPECT_EQ(readFile(path, content, 3), ReadResult::Ok);
  EXPECT_EQ(content, std::string("a\0b", 3));
  // The callback would accept, but a missing file is refused before it matters.
  EXPECT_FALSE(editFile(dir.path() + "\\other.pce", [](std::string&) { return true; }))
      << "an edit needs an existing file";
}

TEST_F(FileAccessWin32Test, ReadOnlyFileIsReadButNeverRewritten) {
  writeFile(path, "kept");
  // Sets the read-only attribute, which the end of the test sets back to normal.
  ASSERT_TRUE(::SetFileAttributesW(widenUtf8(path).c_str(), FILE_ATTRIBUTE_READONLY));
  std::string content;
  EXPECT_EQ(readFile(path, content), ReadResult::Ok);
  EXPECT_FALSE(isWritableFile(path));
  EXPECT_FALSE(replaceFile(path, "new"));
  EXPECT_FALSE(editFile(path, [](std::string& text) {
    text = "new";
    return true;
  }));
  EXPECT_EQ(test::readFile(path), "kept");
  EXPECT_EQ(entriesOf(dir.path()), std::set<std::string>{"data.pce"});
  ::SetFileAttributesW(widenUtf8(path).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(FileAccessWin32Test, FoldersAndFilesAreNoWritableFiles) {
  EXPECT_FALSE(isWritableFile(dir.path()));
  EXPECT_FALSE(replaceFile(dir.path(), "x"));
  // A path that names nothing is not writable.
  EXPECT_FALSE(isWritableFile(path)) << "missing";
  writeFile(path, "x");
  EXPECT_TRUE(isWritableFile(path));
}

TEST_F(FileAccessWin32Test, BothSeparatorsAndAnyCaseNameTheSameFile) {
  EXPECT_TRUE(isPathSeparator('\\'));
  EXPECT_TRUE(isPathSeparator('/'));
  createFolder(dir.path() + "\\Sub");
  // Forward slashes work in createFolder too, and the second Sub call is ignored because the
  // folder exists.
  createFolder(dir.path() + "/Sub/Deeper");
  createFolder(dir.path() + "\\Sub");  // already there: ignored
  const std::string file = dir.path() + "\\Sub\\Deeper\\Set.pce";
  ASSERT_TRUE(replaceFile(dir.path() + "/Sub/Deeper/Set.pce", "x"));
  writeFile(dir.path() + "\\other.pce", "x");
  struct Case {
    std::string other;
    bool same;
  };
  // Forward slashes, any letter case and a ".." step all name the same existing file.
  const Case cases[] = {
      {dir.path() + "/Sub/Deeper/Set.pce", true},
      {dir.path() + "\\SUB\\deeper\\SET.PCE", true},
      {dir.path() + "\\Sub\\..\\Sub\\Deeper\\Set.pce", true},
      {dir.path() + "\\other.pce", false},
  };
  for (const Case& c : cases) EXPECT_EQ(sameFile(file, c.other), c.same) << c.other;
  // Neither file exists, yet they still match by full path regardless of case and separator, while
  // a different name does not.
  EXPECT_TRUE(sameFile(dir.path() + "\\New.pce", dir.path() + "/new.PCE"))
      << "a file that does not exist yet, by its full path";
  EXPECT_FALSE(sameFile(dir.path() + "\\New.pce", dir.path() + "\\New2.pce"));
}

}  // namespace
}  // namespace k36::platform
