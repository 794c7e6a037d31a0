// Whole-file reads under a lock and atomic rewrites, on real files.
#include "platform/file_access.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "platform/other_process.h"
#include "support/temp_dir.h"

namespace k36::platform {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

// Lists the names of all entries directly in folder, used to show that no temporary file is left
// beside the data file.
std::set<std::string> entriesOf(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

mode_t permissionsOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  // Keeps the permission bits, including setuid, setgid and sticky, and drops the file type bits
  // of st_mode.
  return info.st_mode & 07777;
}

bool runningAsRoot() {
  return ::geteuid() == 0;
}

class FileAccessTest : public ::testing::Test {
 protected:
  // dir is declared before path, so the temporary folder exists when its file name is built.
  FileAccessTest() : path(dir.file("data.pce")) {}

  test::TempDir dir;
  std::string path;
};

TEST_F(FileAccessTest, ReadsWholeFilePrefixOrTellsMissingFromFailed) {
  writeFile(path, "first\r\nsecond\r\n");
  std::string content;
  EXPECT_EQ(platform::readFile(path, content), ReadResult::Ok);
  EXPECT_EQ(content, "first\r\nsecond\r\n");
  // The third argument caps the bytes read; "first\r\n" is exactly 7 bytes.
  EXPECT_EQ(platform::readFile(path, content, 7), ReadResult::Ok);
  EXPECT_EQ(content, "first\r\n");

  EXPECT_EQ(platform::readFile(dir.file("absent"), content), ReadResult::Missing);
  // A missing parent folder also counts as Missing, while a folder or a FIFO exists but reads as
  // Failed.
  EXPECT_EQ(platform::readFile(dir.file("absent/below"), content), ReadResult::Missing);
  EXPECT_EQ(platform::readFile(dir.path(), content), ReadResult::Failed);
  ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
  EXPECT_EQ(platform::readFile(dir.file("fifo"), content), ReadResult::Failed);
}

TEST_F(FileAccessTest, ReplaceCreatesMissingFileWithUsualPermissions) {
  // With umask 027 a new file gets 0666 less 027, that is 0640, as checked below; the old mask is
  // restored right after the call.
  const mode_t previous = ::umask(027);
  EXPECT_TRUE(replaceFile(path, "new\r\n"));
  ::umask(previous);
  EXPECT_EQ(readFile(path), "new\r\n");
  EXPECT_EQ(permissionsOf(path), 0640u);
  EXPECT_EQ(entriesOf(dir.path()), std::set<std::string>{"data.pce"});
}

TEST_F(FileAccessTest, ReplaceSwapsInNewFileWithTheOldPermissions) {
  writeFile(path, "a much longer old content\r\n");
  ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);

  EXPECT_TRUE(replaceFile(path, "short"));
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  EXPECT_EQ(readFile(path), "short");
  // A changed inode shows the new content went into a new file put in the old one's place.
  EXPECT_NE(after.st_ino, before.st_ino) << "the old file must never be written in place";
  // The old file's mode 0604 is carried over instead of the umask default.
  EXPECT_EQ(after.st_mode & 07777, 0604u);
  EXPECT_EQ(entriesOf(dir.path()), std::set<std::string>{"data.pce"});
}

TEST_F(FileAccessTest, ReplaceThroughLinksRewritesTheLinkedFile) {
  fs::create_directory(dir.file("real"));
  const std::string real = dir.file("real/set.pce");
  writeFile(real, "old");
  // The relative target is resolved from the link's own folder, so it reaches dir/real/set.pce.
  fs::create_symlink("real/set.pce", dir.file("first"));  // relative to its folder
  fs::create_symlink(dir.file("first"), path);            // a chain of two links
  // Replacing through a dangling link creates its target, real/new.pce, and keeps the link.
  fs::create_symlink("real/new.pce", dir.file("dangling"));

  EXPECT_TRUE(replaceFile(path, "new"));
  EXPECT_TRUE(replaceFile(dir.file("dangling"), "created"));

  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_TRUE(fs::is_symlink(dir.file("first")));
  EXPECT_TRUE(fs::is_symlink(dir.file("dangling")));
  EXPECT_EQ(readFile(real), "new");
  EXPECT_EQ(readFile(dir.file("real/new.pce")), "created");

  // A link that points at itself never resolves, so the replace fails.
  fs::create_symlink("loop", dir.file("loop"));
  EXPECT_FALSE(replaceFile(dir.file("loop"), "x"));
}

// Every refusal leaves the old file whole and no temporary file behind.
TEST_F(FileAccessTest, RefusedRewriteLeavesFileAndFolderAsTheyWere) {
  const std::string old = "[1A]\r\n[1B]\r\n";
  // Checks that the content is still the old one and that data.pce remains the only entry, so no
  // temporary file was left.
  const auto expectUntouched = [&](const char* what) {
    EXPECT_EQ(readFile(path), old) << what;
    EXPECT_EQ(entriesOf(dir.path()), std::set<std::string>{"data.pce"}) << what;
  };
  const auto appendX = [](std::string& content) {
    content += "X";
    return true;
  };
  writeFile(path, old);

  {
    // A child process holds an exclusive flock on the file; reads and writes then fail at once.
    test::LockHolder holder(path);
    ASSERT_TRUE(holder.locked());
    std::string content;
    EXPECT_EQ(platform::readFile(path, content), ReadResult::Failed);
    EXPECT_FALSE(replaceFile(path, "new"));
    EXPECT_FALSE(editFile(path, appendX));
    expectUntouched("locked by another process");
  }

  const std::string big(4096, 'x');
  // The child may not write files past 8 bytes, and both the 4096-byte replacement and the edit
  // (12 old bytes plus "X") exceed that. Exit code 1 means the call returned false.
  EXPECT_EQ(test::runWithFileSizeLimit(8, [&] { return replaceFile(path, big) ? 0 : 1; }), 1);
  EXPECT_EQ(test::runWithFileSizeLimit(8, [&] { return editFile(path, appendX) ? 0 : 1; }), 1);
  expectUntouched("disk full");

  // A callback that returns false declines the edit, and whatever it put into content is not
  // written.
  EXPECT_FALSE(editFile(path, [](std::string& content) {
    content = "changed";
    return false;
  }));
  expectUntouched("edit declined");

  // Going by the label below, the read-only mode refuses the rewrite even when the test runs as
  // root.
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_FALSE(replaceFile(path, "new"));
  EXPECT_FALSE(editFile(path, appendX));
  expectUntouched("read-only file, as root too");

  // Replace does not create a missing folder, and edit does not create a missing file.
  EXPECT_FALSE(replaceFile(dir.file("absent/data.pce"), "new"));
  EXPECT_FALSE(editFile(dir.file("missing.pce"), appendX));
  EXPECT_FALSE(fs::exists(dir.file("missing.pce")));
}

TEST_F(FileAccessTest, RefusedInFolderThatTakesNoNewFiles) {
  if (runningAsRoot())
    GTEST_SKIP() << "root writes into any folder; the lock and full-disk cases cover refusal";
  writeFile(path, "old");
  // Mode 0555 lets the folder be read but not take a new file; the mode is restored before the old
  // content is checked.
  ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
  EXPECT_FALSE(replaceFile(path, "new"));
  EXPECT_FALSE(isWritableFile(path));
  ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
  EXPECT_EQ(readFile(path), "old");
}

// The callback receives the file's current content, and whatever it leaves there is written back.
TEST_F(FileAccessTest, EditWorksOnTheOldContentUnderOneLock) {
  writeFile(path, "line\n");
  EXPECT_TRUE(editFile(path, [](std::string& content) {
    EXPECT_EQ(content, "line\n");
    content += "more\r\n";
    return true;
  }));
  EXPECT_EQ(readFile(path), "line\nmore\r\n");
}

TEST_F(FileAccessTest, WritableFileNeedsOpenForWritingAndAWriteBit) {
  writeFile(path, "x");
  EXPECT_TRUE(isWritableFile(path));
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_FALSE(isWritableFile(path)) << "a read-only mark counts for root too";
  // Mode 0200 is enough: the file has a write bit and opens for writing, with no read bit needed.
  ASSERT_EQ(::chmod(path.c_str(), 0200), 0);
  EXPECT_TRUE(isWritableFile(path));
  EXPECT_FALSE(isWritableFile(dir.file("absent")));
  EXPECT_FALSE(isWritableFile(dir.path()));
}

// A second call on an existing folder and a call under a missing parent both return quietly;
// parent folders are not created.
TEST_F(FileAccessTest, CreateFolderIgnoresFailures) {
  createFolder(dir.file("made"));
  createFolder(dir.file("made"));
  createFolder(dir.file("absent/below"));
  EXPECT_TRUE(fs::is_directory(dir.file("made")));
  EXPECT_FALSE(fs::exists(dir.file("absent")));
}

}  // namespace
}  // namespace k36::platform
