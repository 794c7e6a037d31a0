// Loading, storing and moving between the imprints of a working copy file.
#include "storage/working_copy.h"

#include <gtest/gtest.h>

#include "model/imprint_set.h"
#include "model/preview.h"
#include "model/string_table.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"

namespace k36 {
namespace {

constexpr const char* kEmptySet =
    "KALVOR Marquetto K36:\r\n[1A]\r\n[1B]\r\n[2A]\r\n[2B]\r\n[3A]\r\n[3B]\r\n[4A]\r\n[4B]\r\n";

class WorkingCopyTest : public ::testing::Test {
 protected:
  void SetUp() override { test::writeFile(path, kEmptySet); }

  void place(const char* text, int line, int position) {
    MoveJournal moves;
    ASSERT_TRUE(set.dropElement({ElementKind::Text, text, std::nullopt}, {line, position}, moves));
  }

  test::TempDir dir;
  std::string path = dir.file("lines.pce");
  StringTable strings = StringTable::german();
  Preview preview{strings};
  ImprintSet set{preview, strings};
  test::RecordingPrompter prompter;
  WorkingCopy copy{path, prompter, strings};
};

TEST_F(WorkingCopyTest, StoredImprintLoadsBackAndOnlyItsSectionsChange) {
  copy.setWritable(true);
  place("\"AB\"", kLineA, 2);
  place("\"C\"", kLineB, 1);
  ASSERT_TRUE(copy.storeImprint(set));
  EXPECT_TRUE(set.unchanged());
  EXPECT_EQ(test::readFile(path),
            "KALVOR Marquetto K36:\r\n[1A]#2#162#\"AB\"\r\n[1B]#1#162#\"C\"\r\n"
            "[2A]\r\n[2B]\r\n[3A]\r\n[3B]\r\n[4A]\r\n[4B]\r\n");

  ImprintSet other{preview, strings};
  ASSERT_TRUE(copy.loadImprint(other, 1));
  EXPECT_EQ(other.line(kLineA), set.line(kLineA));
  EXPECT_EQ(other.line(kLineB), set.line(kLineB));
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(WorkingCopyTest, FailedStoreIsReportedAndLeavesTheImprintChanged) {
  copy.setWritable(true);
  test::writeFile(path, "KALVOR Marquetto K36:\r\n[1B]\r\n");  // no section 1A
  place("\"AB\"", kLineA, 1);
  EXPECT_FALSE(copy.storeImprint(set));
  EXPECT_FALSE(set.unchanged());
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Fehler beim Speichern");
  EXPECT_EQ(prompter.messages[0].title, "Fehler");
  EXPECT_EQ(prompter.messages[0].kind, MessageKind::Error);
}

TEST_F(WorkingCopyTest, MovingStoresAChangedImprintThenLoadsTheNextOne) {
  copy.setWritable(true);
  test::writeFile(path,
                  "KALVOR Marquetto K36:\r\n[1A]\r\n[1B]\r\n[2A]#3#162#\"X\"\r\n[2B]\r\n"
                  "[3A]\r\n[3B]\r\n[4A]\r\n[4B]\r\n");
  place("\"AB\"", kLineA, 1);
  EXPECT_EQ(copy.goToImprint(set, Direction::Next), NavigationResult::Moved);
  EXPECT_EQ(set.currentImprint(), "2");
  EXPECT_EQ(set.caption(), "Abdruck  27");
  EXPECT_EQ(set.encodeLine(kLineA), "#3#162#\"X\"");
  EXPECT_EQ(copy.goToImprint(set, Direction::Previous), NavigationResult::Moved);
  EXPECT_EQ(set.encodeLine(kLineA), "#1#162#\"AB\"");
  EXPECT_EQ(copy.goToImprint(set, Direction::Previous), NavigationResult::Impossible);
}

TEST_F(WorkingCopyTest, ReadOnlyCopyIsNeverWrittenWhileBrowsing) {
  copy.setWritable(false);
  place("\"AB\"", kLineA, 1);
  EXPECT_EQ(copy.goToImprint(set, Direction::Next), NavigationResult::Moved);
  EXPECT_EQ(test::readFile(path), kEmptySet);
}

TEST_F(WorkingCopyTest, DamagedImprintMetWhileMovingResetsAWritableCopy) {
  copy.setWritable(true);
  test::writeFile(path,
                  "KALVOR Marquetto K36:\r\n[1A]#1#162#\"A\"\r\n[1B]\r\n[2A]#3#999#X\r\n[2B]\r\n"
                  "[3A]\r\n[3B]\r\n[4A]\r\n[4B]\r\n");
  ASSERT_TRUE(copy.loadImprint(set, 1));
  EXPECT_EQ(copy.goToImprint(set, Direction::Next), NavigationResult::DamagedReset);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Der Abdruck 27  ist besch\xE4" "digt und wird gel\xF6" "scht!");
  EXPECT_EQ(test::readFile(path), kEmptySet);
  // The number stays; the grid shows the emptied set, not a half-read imprint.
  EXPECT_EQ(set.currentImprint(), "1");
  EXPECT_EQ(set.encodeLine(kLineA), "");
  EXPECT_TRUE(set.unchanged());
}

TEST_F(WorkingCopyTest, DamagedImprintInAReadOnlyCopyAsksToClose) {
  copy.setWritable(false);
  const std::string damaged = "KALVOR Marquetto K36:\r\n[1A]\r\n[1B]\r\n[2A]\r\n";  // 2B missing
  test::writeFile(path, damaged);
  EXPECT_EQ(copy.goToImprint(set, Direction::Next), NavigationResult::DamagedClose);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Der Abdruck 27  ist besch\xE4" "digt!");
  EXPECT_EQ(test::readFile(path), damaged);
}

}  // namespace
}  // namespace k36
