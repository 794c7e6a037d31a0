// Opening a working copy file, loading, storing and moving between its
// imprints, and the damaged copy kept before a reset.
#include "storage/working_copy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "model/imprint_set.h"
#include "model/preview.h"
#include "model/string_table.h"
#include "support/imprint_files.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"

namespace k36 {
namespace {

using test::kEmptySet;

class WorkingCopyTest : public ::testing::Test {
 protected:
  // SetUp runs after every member is built, so the copy already holds the path before the file
  // exists; each test then starts from the eight empty sections of kEmptySet.
  void SetUp() override { test::writeFile(path, kEmptySet); }

  // ASSERT_TRUE inside a void helper ends only this helper on failure, not the calling test. The
  // move journal is thrown away.
  void place(const char* text, Line line, int position) {
    MoveJournal moves;
    ASSERT_TRUE(set.dropElement({ElementKind::Text, text, std::nullopt}, {line, position}, moves));
  }

  test::TempDir dir;
  // Members initialise in declaration order, so dir must stay above path, and path, prompter and
  // strings above copy.
  std::string path = dir.file("lines.pce");
  StringTable strings = StringTable::german();
  Preview preview{strings};
  ImprintSet set{preview, strings};
  test::RecordingPrompter prompter;
  WorkingCopy copy{path, prompter, strings};
};

// A record is written as position, a number shared by every text element here, and the text. So
// "AB" at position 2 becomes "#2#162#\"AB\"", and the six sections not stored stay bare.
TEST_F(WorkingCopyTest, StoredImprintLoadsBackAndOnlyItsSectionsChange) {
  copy.setWritable(true);
  place("\"AB\"", Line::A, 2);
  place("\"C\"", Line::B, 1);
  ASSERT_TRUE(copy.storeImprint(set));
  EXPECT_TRUE(set.unchanged());
  EXPECT_EQ(test::readFile(path),
            "KALVOR Marquetto K36:\r\n[1A]#2#162#\"AB\"\r\n[1B]#1#162#\"C\"\r\n"
            "[2A]\r\n[2B]\r\n[3A]\r\n[3B]\r\n[4A]\r\n[4B]\r\n");

  // A second set built on the same preview and strings reads imprint 1 back. Equal lines show the
  // store and the load agree, and the empty message list shows neither prompted.
  ImprintSet other{preview, strings};
  ASSERT_TRUE(copy.loadImprint(other, 1));
  EXPECT_EQ(other.line(Line::A), set.line(Line::A));
  EXPECT_EQ(other.line(Line::B), set.line(Line::B));
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(WorkingCopyTest, FailedStoreIsReportedAndLeavesTheImprintChanged) {
  copy.setWritable(true);
  // Without section 1A the store has nowhere to put line A. It fails, the set keeps its changes,
  // and one error message is shown.
  test::writeFile(path, "KALVOR Marquetto K36:\r\n[1B]\r\n");  // no section 1A
  place("\"AB\"", Line::A, 1);
  EXPECT_FALSE(copy.storeImprint(set));
  EXPECT_FALSE(set.unchanged());
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Fehler beim Speichern");
  EXPECT_EQ(prompter.messages[0].title, "Fehler");
  EXPECT_EQ(prompter.messages[0].kind, MessageKind::Error);
}

// Line A could be written, but line B has no section. The file must stay byte for byte as before,
// so nothing is written.
TEST_F(WorkingCopyTest, StoreThatCannotWriteBothLinesWritesNeither) {
  copy.setWritable(true);
  const std::string withoutLineB = "KALVOR Marquetto K36:\r\n[1A]\r\n[2A]\r\n[2B]\r\n";
  test::writeFile(path, withoutLineB);
  place("\"AB\"", Line::A, 1);
  place("\"C\"", Line::B, 1);
  EXPECT_FALSE(copy.storeImprint(set));
  EXPECT_EQ(test::readFile(path), withoutLineB) << "line A alone would pair it with an old line B";
  EXPECT_EQ(prompter.messages.size(), 1u);
}

TEST_F(WorkingCopyTest, MovingStoresAChangedImprintThenLoadsTheNextOne) {
  copy.setWritable(true);
  test::writeFile(path,
                  "KALVOR Marquetto K36:\r\n[1A]\r\n[1B]\r\n[2A]#3#162#\"X\"\r\n[2B]\r\n"
                  "[3A]\r\n[3B]\r\n[4A]\r\n[4B]\r\n");
  place("\"AB\"", Line::A, 1);
  // Moving with a changed imprint first stores it, then loads imprint 2, whose line A holds "X" at
  // position 3; its caption shows 27 after two spaces.
  EXPECT_EQ(copy.goToImprint(set, Direction::Next), NavigationResult::Moved);
  EXPECT_EQ(set.currentImprint(), "2");
  EXPECT_EQ(set.caption(), "Abdruck  27");
  EXPECT_EQ(set.encodeLine(Line::A), "#3#162#\"X\"");
  EXPECT_EQ(copy.goToImprint(set, Direction::Previous), NavigationResult::Moved);
  EXPECT_EQ(set.encodeLine(Line::A), "#1#162#\"AB\"");
  // From imprint 1 there is no previous imprint, whatever the set holds.
  EXPECT_EQ(copy.goToImprint(set, Direction::Previous), NavigationResult::Impossible);
}

TEST_F(WorkingCopyTest, FailedStoreKeepsTheChangedImprintCurrentInsteadOfMoving) {
  copy.setWritable(true);
  place("\"AB\"", Line::A, 2);
  const ImprintLine shown = set.line(Line::A);
  // A rewrite is refused for a file without write bits, even for root.
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  // Only Next tries a store and fails, while Previous from imprint 1 is refused before any store.
  // That is why two messages are expected after three moves.
  for (Direction direction : {Direction::Next, Direction::Previous, Direction::Next}) {
    const NavigationResult expected =
        direction == Direction::Next ? NavigationResult::StoreFailed : NavigationResult::Impossible;
    EXPECT_EQ(copy.goToImprint(set, direction), expected);
  }
  EXPECT_EQ(set.currentImprint(), "1");
  EXPECT_EQ(set.line(Line::A), shown);
  EXPECT_FALSE(set.unchanged());
  // The flag records the latest store attempt; it is cleared again by the successful move below.
  EXPECT_TRUE(copy.lastStoreFailed());
  EXPECT_EQ(test::readFile(path), kEmptySet);
  EXPECT_EQ(prompter.messages.size(), 2u);

  // With write bits back, the still-changed imprint 1 is stored on the next move.
  ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
  EXPECT_EQ(copy.goToImprint(set, Direction::Next), NavigationResult::Moved);
  EXPECT_FALSE(copy.lastStoreFailed());
  EXPECT_NE(test::readFile(path).find("[1A]#2#162#\"AB\"\r\n"), std::string::npos);
}

// A read-only copy moves without storing, so the edit to imprint 1 is dropped and the file stays
// as it was.
TEST_F(WorkingCopyTest, ReadOnlyCopyIsNeverWrittenWhileBrowsing) {
  copy.setWritable(false);
  place("\"AB\"", Line::A, 1);
  EXPECT_EQ(copy.goToImprint(set, Direction::Next), NavigationResult::Moved);
  EXPECT_EQ(test::readFile(path), kEmptySet);
}

// The message 110 for imprint 27, and where the copy was kept.
std::string damagedMessage(const std::string& copyPath) {
  // The literal is split after each hex escape, because a following "d" would otherwise be read as
  // another hex digit.
  return "Der Abdruck 27  ist besch\xE4"
         "digt und wird gel\xF6"
         "scht!\nEine Kopie der Datei, wie sie war, liegt unter " +
         copyPath + ".damaged.";
}

// Only imprint 2 is damaged here. Moving onto it from imprint 1 empties its two sections, keeps
// the file as it was in the .damaged copy, and shows one message.
TEST_F(WorkingCopyTest, DamagedImprintMetWhileMovingIsEmptiedAndTheOthersKept) {
  copy.setWritable(true);
  const std::string sound26 = "[1A]#1#162#\"A\"\r\n[1B]#2#162#\"B\"\r\n";
  const std::string sound28And29 =
      "[3A]#1#162#\"C\"\r\n[3B]\r\n[4A]\r\n[4B]#1#211#d1+d2+\".\"+mo1+mo2\r\n";
  const std::string damaged = "KALVOR Marquetto K36:\r\n" + sound26 +
                              "[2A]#3#156#zz\r\n[2B]#1#162#\"X\"\r\n" + sound28And29;
  test::writeFile(path, damaged);
  // An existing .damaged file is replaced by the new copy, not kept beside it.
  test::writeFile(path + ".damaged", "an older damaged copy");
  ASSERT_TRUE(copy.loadImprint(set, 1));
  EXPECT_EQ(copy.goToImprint(set, Direction::Next), NavigationResult::DamagedReset);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, damagedMessage(path));
  EXPECT_EQ(test::readFile(path),
            "KALVOR Marquetto K36:\r\n" + sound26 + "[2A]\r\n[2B]\r\n" + sound28And29);
  EXPECT_EQ(test::readFile(path + ".damaged"), damaged) << "what 27 held can be recovered";
  // The emptied imprint is current; the grid shows it empty, not half-read.
  EXPECT_EQ(set.currentImprint(), "2");
  EXPECT_EQ(set.encodeLine(Line::A) + set.encodeLine(Line::B), "");
  EXPECT_TRUE(set.unchanged());
  // After the reset every imprint loads, so the rewrite left the other three readable.
  for (int imprint : {1, 2, 3, 4}) EXPECT_TRUE(copy.loadImprint(set, imprint)) << imprint;
}

TEST_F(WorkingCopyTest, DamagedCopyThatLacksSectionsIsResetWhole) {
  copy.setWritable(true);
  // The three files lack sections, have a broken tag, or hold only the header. Each is rewritten
  // as the whole empty set.
  const std::string cases[] = {
      "KALVOR Marquetto K36:\r\n[1A]#1#162#\"A\"\r\n[1B]\r\n[2A]#3#156#zz\r\n[2B]\r\n",
      "KALVOR Marquetto K36:\r\n[1A]#1#162#\"A\"\r\n[1B]\r\n[2A]#3#156#zz\r\n[2B]\r\n"
      "[3A]\r\n[3B\r\n[4A]\r\n[4B]\r\n",
      "KALVOR Marquetto K36:\r\n",
  };
  for (const std::string& damaged : cases) {
    // The prompter is shared by all cases, so each case counts only its own message.
    prompter.messages.clear();
    test::writeFile(path, damaged);
    EXPECT_EQ(copy.reactToDamage(set, 2), NavigationResult::DamagedReset) << damaged;
    EXPECT_EQ(test::readFile(path), kEmptySet) << damaged;
    EXPECT_EQ(test::readFile(path + ".damaged"), damaged);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, damagedMessage(path));
  }
}

// A folder at the copy's path means the copy can't be written. The message then leaves out the
// sentence naming it.
TEST_F(WorkingCopyTest, MessageNamesNoCopyWhenNoneCouldBeKept) {
  copy.setWritable(true);
  std::filesystem::create_directory(path + ".damaged");
  test::writeFile(path,
                  "KALVOR Marquetto K36:\r\n[1A]\r\n[1B]\r\n[2A]#3#156#zz\r\n[2B]\r\n"
                  "[3A]\r\n[3B]\r\n[4A]\r\n[4B]\r\n");
  EXPECT_EQ(copy.reactToDamage(set, 2), NavigationResult::DamagedReset);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text,
            "Der Abdruck 27  ist besch\xE4"
            "digt und wird gel\xF6"
            "scht!");
  EXPECT_EQ(test::readFile(path), kEmptySet) << "the imprint is emptied all the same";
}

// A read-only copy with a damaged imprint asks to close rather than reset. It writes neither the
// file nor a copy, and its message is shorter.
TEST_F(WorkingCopyTest, DamagedImprintInAReadOnlyCopyAsksToClose) {
  copy.setWritable(false);
  const std::string damaged = "KALVOR Marquetto K36:\r\n[1A]\r\n[1B]\r\n[2A]\r\n";  // 2B missing
  test::writeFile(path, damaged);
  EXPECT_EQ(copy.goToImprint(set, Direction::Next), NavigationResult::DamagedClose);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text,
            "Der Abdruck 27  ist besch\xE4"
            "digt!");
  EXPECT_EQ(test::readFile(path), damaged);
  EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

TEST_F(WorkingCopyTest, DamagedCopyIsKeptByteForByteWithItsLineEnds) {
  copy.setWritable(true);
  // LF and CR LF mixed, a line past the eighth, a last line without line end.
  using namespace std::string_literals;
  // The s suffix makes a std::string of the full length, so the embedded NUL and the bytes after
  // it stay in the test data.
  const std::string damaged =
      "KALVOR Marquetto K36:\n[1A]\r\n[1B]#1#3\r\n[2A]\n"
      "[2B]\n[3A]\n[3B]\n[4A]\n[4B]\nextra \xFC\0bytes"s;
  test::writeFile(path, damaged);
  EXPECT_EQ(copy.reactToDamage(set, 1), NavigationResult::DamagedReset);
  EXPECT_EQ(test::readFile(path + ".damaged"), damaged);
  // Only imprint 26 is emptied; the rewrite ends every line with CR LF.
  EXPECT_EQ(test::readFile(path), kEmptySet + "extra \xFC\0bytes\r\n"s);
}

// The kind, text and title of each message, for comparing whole lists.
std::vector<std::string> describe(const std::vector<test::ShownMessage>& messages) {
  // ShownMessage has no operator==, so each message is flattened to "kind|text|title". A failed
  // comparison then prints readable lines.
  std::vector<std::string> lines;
  for (const auto& m : messages)
    lines.push_back(std::to_string(static_cast<int>(m.kind)) + "|" + m.text + "|" + m.title);
  return lines;
}

// Each case rebuilds the folder from nothing, and a new prompter and copy are made for each.
TEST(WorkingCopyOpen, EachOutcomeWithItsMessages) {
  test::TempDir dir;
  const std::string folder = dir.file("Kalvor/Marquetto K36");
  const std::string path = folder + "/lines.pce";
  const test::ShownMessage cannotCreate{
      MessageKind::Error, "Die Datei " + path + " konnte nicht erstellt werden.", "Fehler"};
  const test::ShownMessage invalid{MessageKind::Error,
                                   "Ung\xFC"
                                   "ltig Marquetto Datei",
                                   "Fehler"};
  const test::ShownMessage readOnly{MessageKind::Warning,
                                    "Die Datei hat nur Leserechte!\n(\"" + path + "\")", "Warnung"};
  // It differs from the real header only by a space before CR LF.
  const std::string wrongHeader = "KALVOR Marquetto K36: \r\n[1A]\r\n";
  struct Case {
    const char* what;
    std::optional<std::string> content;  // nothing: a folder at the path; "": no file
    mode_t mode;
    FileCheckResult result;
    bool writable;
    std::vector<test::ShownMessage> messages;
    std::string after;  // the file's content afterwards
  };
  // An empty content creates no file and not even its folders. The Created case then shows
  // openWorkingCopy makes both and writes the empty set.
  const Case cases[] = {
      {"missing", "", 0644, FileCheckResult::Created, true, {}, kEmptySet},
      {"writable", kEmptySet, 0644, FileCheckResult::Writable, true, {}, kEmptySet},
      {"read-only", kEmptySet, 0444, FileCheckResult::ReadOnly, false, {readOnly}, kEmptySet},
      {"wrong header",
       wrongHeader,
       0644,
       FileCheckResult::NotImprintFile,
       false,
       {invalid, cannotCreate},
       wrongHeader},
      {"a folder in its place",
       std::nullopt,
       0755,
       FileCheckResult::Unavailable,
       false,
       {cannotCreate},
       ""},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(dir.file("Kalvor"));
    // No content puts a folder where the file should be, so no file can be opened or created.
    if (!c.content) std::filesystem::create_directories(path);
    if (c.content && !c.content->empty()) {
      std::filesystem::create_directories(folder);
      test::writeFile(path, *c.content);
      ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    }
    StringTable strings = StringTable::german();
    test::RecordingPrompter prompter;
    WorkingCopy copy(path, prompter, strings);
    // It starts opposite to the expected value, so the check below shows openWorkingCopy itself
    // sets writability.
    copy.setWritable(!c.writable);
    EXPECT_EQ(copy.openWorkingCopy(), c.result) << c.what;
    EXPECT_EQ(copy.writable(), c.writable) << c.what;
    EXPECT_EQ(describe(prompter.messages), describe(c.messages)) << c.what;
    // The folder case has no file content to compare.
    if (c.content) {
      EXPECT_EQ(test::readFile(path), c.after) << c.what;
    }
  }
  // A read-only file still counts as opened; a file with the wrong header does not.
  EXPECT_TRUE(WorkingCopy::isOpened(FileCheckResult::ReadOnly));
  EXPECT_FALSE(WorkingCopy::isOpened(FileCheckResult::NotImprintFile));
}

}  // namespace
}  // namespace k36
