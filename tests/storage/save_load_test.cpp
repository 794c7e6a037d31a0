// The imprint file format and its line-level operations, on real files.
#include "storage/save_load.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "platform/other_process.h"
#include "support/imprint_files.h"
#include "support/temp_dir.h"

namespace k36 {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

using test::kEmptySet;

using test::kExampleLineA;
using test::kExampleLineB;
using test::kExampleSet;

bool runningAsRoot() {
  return ::geteuid() == 0;
}

class SaveLoadTest : public ::testing::Test {
 protected:
  SaveLoadTest() : path(dir.file("lines.pce")) {}

  std::vector<std::string> allLines() {
    std::vector<std::string> lines;
    EXPECT_TRUE(io.readAllLines(path, lines));
    return lines;
  }

  test::TempDir dir;
  std::string path;
  SaveLoad io;
};

TEST_F(SaveLoadTest, FixedWritersProduceTheExactBytes) {
  EXPECT_TRUE(io.resetWorkingCopy(path));
  EXPECT_EQ(readFile(path), kEmptySet);
  // The 71 bytes are the header with its CR LF (23 bytes) plus eight section lines from [1A] to
  // [4B] at six bytes each (48 bytes).
  EXPECT_EQ(kEmptySet.size(), 71u);

  // Index 0 is the header, so indexes 1 and 2 are the [1A] and [1B] lines, and a result of 0 means
  // the line was stored.
  EXPECT_EQ(io.replaceLine(path, 1, kExampleLineA), 0);
  EXPECT_EQ(io.replaceLine(path, 2, kExampleLineB), 0);
  EXPECT_EQ(readFile(path), kExampleSet);

  // This overwrites the set already in the file and leaves only the header line.
  EXPECT_TRUE(io.createEmptyImprintFile(path));
  EXPECT_EQ(readFile(path), "KALVOR Marquetto K36:\r\n");

  // The list holds no header because the writer puts it first, so these eight lines land at
  // indexes 1 to 8 and match the example set byte for byte.
  EXPECT_TRUE(io.writeImprintFile(dir.file("copy.pce"), {kExampleLineA, kExampleLineB, "[2A]",
                                                         "[2B]", "[3A]", "[3B]", "[4A]", "[4B]"}));
  EXPECT_EQ(readFile(dir.file("copy.pce")), kExampleSet);
}

// Reading accepts CR LF, LF alone or both mixed, and it keeps blank lines; a final line end adds
// no empty line, so "H\n\n\n" gives three lines and an empty file gives none.
TEST_F(SaveLoadTest, LineEndsReadAlikeAndWriteAsCrLf) {
  struct Case {
    const char* what;
    std::string content;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"CR LF", "H\r\n[1A]\r\n\r\nABC\r\n", {"H", "[1A]", "", "ABC"}},
      {"LF alone", "H\n[1A]\n\nABC\n", {"H", "[1A]", "", "ABC"}},
      {"mixed", "H\r\n[1A]\n\r\nABC\n", {"H", "[1A]", "", "ABC"}},
      {"last line without end", "H\n[1A]\n\nABC", {"H", "[1A]", "", "ABC"}},
      {"blank lines at the end", "H\n\n\n", {"H", "", ""}},
      {"only a line end", "\r\n", {""}},
      {"empty file", "", {}},
  };
  for (const auto& c : cases) {
    writeFile(path, c.content);
    EXPECT_EQ(allLines(), c.lines) << c.what;
  }

  // The store rewrites the whole file, so every line end becomes CR LF, and the last line, which
  // had no line end, gains one.
  writeFile(path, "KALVOR Marquetto K36:\n[1A]\n[1B]");
  EXPECT_EQ(io.replaceLine(path, 1, "[1A]#1#162#\"X\""), 0);
  EXPECT_EQ(readFile(path), "KALVOR Marquetto K36:\r\n[1A]#1#162#\"X\"\r\n[1B]\r\n");
}

TEST_F(SaveLoadTest, ReadLineByIndex) {
  writeFile(path, kExampleSet);
  struct Case {
    int index;
    std::string line;
  };
  const std::vector<Case> cases = {
      {-1, ""}, {-2, ""}, {0, "KALVOR Marquetto K36:"}, {1, kExampleLineA}, {8, "[4B]"}, {9, ""},
  };
  // Indexes before the header or past the last line give an empty string, the same result a blank
  // line would give.
  for (const auto& c : cases) EXPECT_EQ(io.readLine(path, c.index), c.line) << c.index;
  EXPECT_EQ(io.readLine(dir.file("absent.pce"), 0), "");
}

TEST_F(SaveLoadTest, FindSectionByKey) {
  // The appended lines give 2A a second line after the one at index 3, and add a line keyed 5,
  // which 5A must not match by prefix.
  writeFile(path, kEmptySet + "X2A]first duplicate\r\n[5]no key\r\n");
  struct Case {
    std::string key;
    int index;
  };
  const std::vector<Case> cases = {
      {"1A", 1},
      {"4B", 8},
      {"1a", -1},
      {"5A", -1},
      {"", -1},
      {"KALVOR Marquetto K36:", -1},  // the header is skipped, not searched
      {"2A", 3},                      // the first of two equal keys wins
      {std::string(kNoSectionKey), -1},
  };
  // Keys compare case-sensitively and as whole strings, and index 0 is never searched, so even the
  // header's own text returns -1.
  for (const auto& c : cases) EXPECT_EQ(io.findSection(path, c.key), c.index) << c.key;

  writeFile(path, "H\nX1A]rec\n");
  // A line that opens with X still matches, because the key is read from the second character on.
  EXPECT_EQ(io.findSection(path, "1A"), 1) << "the first character goes unchecked";
  // A missing file gives -1, the same result as an absent key.
  EXPECT_EQ(io.findSection(dir.file("absent.pce"), "1A"), -1);
}

// The key runs from the second character to the next ']', and the record is whatever follows the
// first ']' found, so "]1A]r" gives key 1A but record 1A]r; with no ']' at all the key is
// kNoSectionKey and the record is empty.
TEST(SaveLoadSection, KeyAndRecordOfALine) {
  struct Case {
    std::string line;
    std::string key;
    std::string record;
  };
  const std::vector<Case> cases = {
      {"[1A]#1#162#\"A\"", "1A", "#1#162#\"A\""},
      {"[2B]", "2B", ""},
      {"X3A]rest", "3A", "rest"},
      {"[]", "", ""},
      {"[1A]x]y", "1A", "x]y"},
      {"]1A]r", "1A", "1A]r"},  // the key starts after the first character
      {"[1A#1#162", std::string(kNoSectionKey), ""},
      {"", std::string(kNoSectionKey), ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SaveLoad::sectionKey(c.line), c.key) << c.line;
    EXPECT_EQ(SaveLoad::sectionRecord(c.line), c.record) << c.line;
  }
}

// nextField needs the record to start with '#', returns the text up to the next '#' or the end,
// and leaves the record starting at that '#': "#3#156#h1+h2" gives 3 and leaves "#156#h1+h2".
TEST(SaveLoadField, NextFieldTakesOneFieldOffTheFront) {
  const std::string marker(kFieldErrorMarker);
  EXPECT_EQ(marker, "\x23\xAB\x65\x72\x72\x6F\x72\xBB\x23");
  struct Case {
    std::string record;
    std::string field;
    std::string rest;
  };
  const std::vector<Case> cases = {
      {"#3#156#h1+h2", "3", "#156#h1+h2"}, {"#h1+h2", "h1+h2", ""}, {"#\"A B\"#4", "\"A B\"", "#4"},
      {"3#156", marker, "3#156"},          {"", marker, ""},        {"#", marker, ""},
      {"##156", marker, "#156"},
  };
  // Without a leading '#' the marker comes back and the record stays as it was; for an empty
  // field, as in "##156", the leading '#' is still taken off.
  for (const auto& c : cases) {
    std::string record = c.record;
    EXPECT_EQ(SaveLoad::nextField(record), c.field) << c.record;
    EXPECT_EQ(record, c.rest) << c.record;
  }
}

// With ABC appended the file has ten lines (the header, eight sections and ABC), and replacing
// index 3 must leave the other nine as they were.
TEST_F(SaveLoadTest, ReplaceLineKeepsEveryOtherLine) {
  writeFile(path, kEmptySet + "ABC\r\n");
  EXPECT_EQ(io.replaceLine(path, 3, "[2A]#1#214#n8"), 0);
  const auto lines = allLines();
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[3], "[2A]#1#214#n8");
  EXPECT_EQ(lines[2], "[1B]");
  EXPECT_EQ(lines[9], "ABC");

  // Index 2 is the blank third line, and the rewrite also writes the proper header in place of the
  // foreign first line.
  writeFile(path, "not a header\n[1A]\n\n");
  EXPECT_EQ(io.replaceLine(path, 2, "[1B]"), 0);
  EXPECT_EQ(readFile(path), "KALVOR Marquetto K36:\r\n[1A]\r\n[1B]\r\n");
}

// Each failure returns 1 and leaves the file's bytes as they were; -1 is what findSection returns
// for an absent key, and 9 is one past the ninth and last line.
TEST_F(SaveLoadTest, ReplaceLineReportsEveryFailureAndLeavesTheFile) {
  writeFile(path, kEmptySet);
  const auto expectUnchanged = [&](int index, const char* what) {
    EXPECT_EQ(io.replaceLine(path, index, "[1A]#1#214#n8"), 1) << what;
    EXPECT_EQ(readFile(path), kEmptySet) << what;
  };
  expectUnchanged(-1, "key not found");
  expectUnchanged(0, "the header");
  expectUnchanged(9, "past the last line");
  {
    test::LockHolder holder(path);
    ASSERT_TRUE(holder.locked());
    expectUnchanged(1, "locked by another process");
  }
  const auto storeOnFullDisk = [&] { return io.replaceLine(path, 1, "[1A]#1#214#n8"); };
  // Under a 16-byte file size limit the 71-byte set cannot be written out, so the store fails
  // partway through.
  EXPECT_EQ(test::runWithFileSizeLimit(16, storeOnFullDisk), 1);
  EXPECT_EQ(readFile(path), kEmptySet) << "disk full";
  // Only lines.pce is left in the folder, so the partly written file is removed after the failure.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1) << "no temporary file left";

  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  expectUnchanged(1, "read-only file, as root too");
  // A missing file is refused, and the attempt does not create it.
  EXPECT_EQ(io.replaceLine(dir.file("absent.pce"), 1, "[1A]"), 1);
  EXPECT_FALSE(fs::exists(dir.file("absent.pce")));
}

// Every index is checked before any line is written, so one bad index refuses the whole batch.
TEST_F(SaveLoadTest, ReplaceLinesWritesAllOrNone) {
  writeFile(path, kEmptySet);
  EXPECT_EQ(io.replaceLines(path, {{1, kExampleLineA}, {2, kExampleLineB}}), 0);
  EXPECT_EQ(readFile(path), kExampleSet);

  struct Case {
    std::vector<LineReplacement> replacements;
    const char* what;
  };
  const Case refused[] = {
      {{{1, "[1A]"}, {-1, "[1B]"}}, "the second key was not found"},
      {{{0, "[1A]"}, {2, "[1B]"}}, "the first names the header"},
      {{{1, "[1A]"}, {9, "[4C]"}}, "the second is past the last line"},
  };
  for (const Case& c : refused) {
    EXPECT_EQ(io.replaceLines(path, c.replacements), 1) << c.what;
    EXPECT_EQ(readFile(path), kExampleSet) << c.what << ": the first line was not written either";
  }
}

TEST_F(SaveLoadTest, ReplaceLineFailsInAFolderThatTakesNoFiles) {
  if (runningAsRoot()) GTEST_SKIP() << "root writes into any folder; see the lock and full disk";
  writeFile(path, kEmptySet);
  // Mode 0555 stops new files being made in the folder, and this alone makes the store fail,
  // although the file itself is writable.
  ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
  EXPECT_EQ(io.replaceLine(path, 1, "[1A]#1#214#n8"), 1);
  // Write permission on the folder is given back so the temporary folder can be removed
  // afterwards.
  ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
  EXPECT_EQ(readFile(path), kEmptySet);
}

TEST_F(SaveLoadTest, LockedFileFailsEveryReaderAndWriter) {
  writeFile(path, kEmptySet);
  test::LockHolder holder(path);
  ASSERT_TRUE(holder.locked());
  std::vector<std::string> lines;
  EXPECT_EQ(io.readLine(path, 0), "");
  EXPECT_EQ(io.findSection(path, "1A"), -1);
  EXPECT_FALSE(io.loadLines(path));
  EXPECT_FALSE(io.readAllLines(path, lines));
  EXPECT_EQ(io.checkImprintFile(path, true), FileCheckResult::Unavailable);
  EXPECT_FALSE(io.appendLine(path, "X"));
  EXPECT_FALSE(io.emptyFile(path));
  EXPECT_FALSE(io.resetWorkingCopy(path));
  EXPECT_FALSE(io.createEmptyImprintFile(path));
  EXPECT_EQ(readFile(path), kEmptySet);
}

// loadLines keeps every line after the first, whatever the first line says, and saveLines writes
// them under the proper header with CR LF line ends.
TEST_F(SaveLoadTest, LoadAndSaveLinesRoundTripAndEmptyTheList) {
  writeFile(path, "wrong header\n[1A]#1#214#n8\n\n[2A]");
  EXPECT_TRUE(io.loadLines(path));
  EXPECT_TRUE(io.saveLines(dir.file("saved.pce")));
  EXPECT_EQ(readFile(dir.file("saved.pce")),
            "KALVOR Marquetto K36:\r\n[1A]#1#214#n8\r\n\r\n[2A]\r\n");
  // A second save writes the header alone, which shows that saveLines empties the held list once
  // it has written it.
  EXPECT_TRUE(io.saveLines(dir.file("saved.pce")));
  EXPECT_EQ(readFile(dir.file("saved.pce")), "KALVOR Marquetto K36:\r\n");

  EXPECT_TRUE(io.loadLines(path));
  EXPECT_FALSE(io.loadLines(dir.file("absent.pce")));
  EXPECT_TRUE(io.saveLines(dir.file("saved.pce")));
  EXPECT_EQ(readFile(dir.file("saved.pce")), "KALVOR Marquetto K36:\r\n")
      << "a failed load empties";
}

TEST_F(SaveLoadTest, EmptyFileAndAppendLine) {
  // appendLine does not create a missing file; emptyFile below creates the file if it is absent
  // and truncates it if it exists.
  EXPECT_FALSE(io.appendLine(path, "[1A]"));
  EXPECT_FALSE(fs::exists(path)) << "a missing file stays missing";

  EXPECT_TRUE(io.emptyFile(path));
  EXPECT_TRUE(fs::exists(path));
  EXPECT_TRUE(io.appendLine(path, "KALVOR Marquetto K36:"));
  EXPECT_TRUE(io.appendLine(path, "[1A]"));
  EXPECT_EQ(readFile(path), "KALVOR Marquetto K36:\r\n[1A]\r\n");

  EXPECT_TRUE(io.emptyFile(path));
  EXPECT_EQ(readFile(path), "");
  // Missing parent folders are not made, so the call fails.
  EXPECT_FALSE(io.emptyFile(dir.file("absent/lines.pce"))) << "folders are not created";
  EXPECT_FALSE(fs::exists(dir.file("absent")));
}

// The first line must match the header exactly, with no blanks and in the same case, while its
// line end may be CR LF, LF or missing.
TEST_F(SaveLoadTest, CheckImprintFile) {
  struct Case {
    const char* what;
    std::string content;
    FileCheckResult result;
  };
  const std::vector<Case> cases = {
      {"empty file", "", FileCheckResult::NotImprintFile},
      {"header with a trailing blank", "KALVOR Marquetto K36: \r\n",
       FileCheckResult::NotImprintFile},
      {"blank before the header", " KALVOR Marquetto K36:\r\n", FileCheckResult::NotImprintFile},
      {"other case", "KALVOR MARQUETTO K36:\r\n", FileCheckResult::NotImprintFile},
      {"header lost its colon", "KALVOR Marquetto K36\r\n", FileCheckResult::NotImprintFile},
      {"empty first line", "\r\nKALVOR Marquetto K36:\r\n", FileCheckResult::NotImprintFile},
      {"header alone", "KALVOR Marquetto K36:\r\n", FileCheckResult::Writable},
      {"header without line end", "KALVOR Marquetto K36:", FileCheckResult::Writable},
      {"header with LF", "KALVOR Marquetto K36:\n[1A]", FileCheckResult::Writable},
      {"the empty set", kEmptySet, FileCheckResult::Writable},
  };
  for (const auto& c : cases) {
    writeFile(path, c.content);
    EXPECT_EQ(io.checkImprintFile(path, false), c.result) << c.what;
    // The create flag is passed as well, to show that it never overwrites an existing file that
    // fails the check.
    EXPECT_EQ(io.checkImprintFile(path, true), c.result) << c.what << ", create set";
    EXPECT_EQ(readFile(path), c.content) << c.what;
  }

  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_EQ(io.checkImprintFile(path, true), FileCheckResult::ReadOnly) << "for root too";
  ASSERT_EQ(::chmod(path.c_str(), 0000), 0);
  // Root reads any file; anyone else finds it unavailable, and it is never overwritten.
  EXPECT_EQ(io.checkImprintFile(path, true),
            runningAsRoot() ? FileCheckResult::ReadOnly : FileCheckResult::Unavailable);
  ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
  EXPECT_EQ(readFile(path), kEmptySet);
}

TEST_F(SaveLoadTest, CheckImprintFileCreatesAMissingFileWithItsFolders) {
  const std::string nested = dir.file("Kalvor/Marquetto K36/lines.pce");
  // Without the create flag a missing file is Unavailable, and no folder is made.
  EXPECT_EQ(io.checkImprintFile(nested, false), FileCheckResult::Unavailable);
  EXPECT_FALSE(fs::exists(dir.file("Kalvor")));

  // With the flag, the folders and a header-only file are made, and the next check finds that file
  // Writable.
  EXPECT_EQ(io.checkImprintFile(nested, true), FileCheckResult::Created);
  EXPECT_EQ(readFile(nested), "KALVOR Marquetto K36:\r\n");
  EXPECT_EQ(io.checkImprintFile(nested, true), FileCheckResult::Writable);

  writeFile(dir.file("plain"), "a file, not a folder");
  EXPECT_EQ(io.checkImprintFile(dir.file("plain/lines.pce"), true), FileCheckResult::Unavailable);
}

TEST_F(SaveLoadTest, CheckImprintFileInAFolderThatTakesNoFiles) {
  if (runningAsRoot()) GTEST_SKIP() << "root writes into any folder";
  writeFile(path, kEmptySet);
  ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
  // An existing writable file in a folder that takes no new files counts as ReadOnly, and a new
  // file cannot be created there.
  EXPECT_EQ(io.checkImprintFile(path, false), FileCheckResult::ReadOnly);
  EXPECT_EQ(io.checkImprintFile(dir.file("new.pce"), true), FileCheckResult::Unavailable);
  ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
}

// The last part of the path is taken as the file name and is not made, and a second call on
// folders that already exist does no harm.
TEST_F(SaveLoadTest, CreateFoldersMakesEveryFolderButTheFileName) {
  SaveLoad::createFolders(dir.file("a/b/c/name.pce"));
  SaveLoad::createFolders(dir.file("a/b/c/name.pce"));
  EXPECT_TRUE(fs::is_directory(dir.file("a/b/c")));
  EXPECT_FALSE(fs::exists(dir.file("a/b/c/name.pce")));
  // Doubled and trailing slashes are accepted, and after the trailing slash the last part is
  // empty, so both x and y become folders.
  SaveLoad::createFolders(dir.file("x//y/"));
  EXPECT_TRUE(fs::is_directory(dir.file("x/y")));
}

}  // namespace
}  // namespace k36
