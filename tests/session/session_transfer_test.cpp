// What the session hands the transfer: the imprints as the user sees them,
// whether the working copy takes the changed imprint, refuses it, or is
// read-only; and the request for a file of external imprints.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "model/string_table.h"
#include "session/session.h"
#include "shared/string_ids.h"
#include "storage/file_locations.h"
#include "support/fixed_folders.h"
#include "support/imprint_files.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"
#include "support/test_settings.h"

namespace k36 {
namespace {

namespace fs = std::filesystem;
using test::kEmptySet;
using test::readFile;
using test::writeFile;

const std::vector<std::string> kEmptySections = {"[1A]", "[1B]", "[2A]", "[2B]",
                                                 "[3A]", "[3B]", "[4A]", "[4B]"};

class SessionTransferTest : public ::testing::Test {
 protected:
  SessionTransferTest() {
    fs::create_directories(home.file("run"));
    fs::create_directories(fs::path(copyPath).parent_path());
    writeFile(copyPath, kEmptySet);
  }

  // Opens the session and puts "NEU" at the start of line 1A, as a drop would.
  void openAndEdit() {
    ASSERT_TRUE(session.open());
    prompter.messages.clear();
    MoveJournal moves;
    ASSERT_TRUE(session.set().dropElement({ElementKind::Text, "\"NEU\"", std::nullopt},
                                          {Line::A, 1}, moves));
  }

  void makeWorkingCopyReadOnly() { ASSERT_TRUE(test::makeReadOnly(copyPath)); }

  std::vector<std::string> messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : prompter.messages) texts.push_back(m.text);
    return texts;
  }

  test::TempDir home;
  test::FixedFolders folders{home.file("data"), home.file("config")};
  test::TestSettings settings{folders};
  std::string copyPath = locateWorkingCopy(folders);
  StringTable strings = StringTable::german();
  test::RecordingPrompter prompter;
  Session session{folders, home.file("run"), prompter, strings, settings.store()};
};

TEST_F(SessionTransferTest, WritableCopyStoresTheChangedImprintAndSendsTheFile) {
  openAndEdit();
  const std::optional<TransferSource> source = session.workingCopyTransfer();
  ASSERT_TRUE(source.has_value());
  EXPECT_EQ(source->kind, TransferSource::Kind::WorkingCopy);
  EXPECT_EQ(source->path, copyPath);
  EXPECT_TRUE(session.set().unchanged());
  EXPECT_NE(readFile(copyPath).find("[1A]#1#162#\"NEU\"\r\n"), std::string::npos);
  EXPECT_TRUE(prompter.messages.empty());
}

// The store's failure has been shown; sending the stored imprint instead of
// the one on the screen would be a second, silent failure.
TEST_F(SessionTransferTest, FailedStoreSendsNothing) {
  openAndEdit();
  makeWorkingCopyReadOnly();
  EXPECT_EQ(session.workingCopyTransfer(), std::nullopt);
  EXPECT_EQ(messageTexts(), std::vector<std::string>{strings.text(kStrSaveError)});
  EXPECT_FALSE(session.set().unchanged());
  EXPECT_EQ(readFile(copyPath), kEmptySet);
}

// A read-only copy is never written: its lines go with the imprint on the
// screen in place of the stored one.
TEST_F(SessionTransferTest, ReadOnlyCopySendsTheLinesAsShown) {
  makeWorkingCopyReadOnly();
  openAndEdit();
  const std::optional<TransferSource> source = session.workingCopyTransfer();
  ASSERT_TRUE(source.has_value());
  EXPECT_EQ(source->kind, TransferSource::Kind::ShownLines);
  std::vector<std::string> expected = kEmptySections;
  expected[0] = "[1A]#1#162#\"NEU\"";
  EXPECT_EQ(source->sectionLines, expected);
  EXPECT_EQ(readFile(copyPath), kEmptySet);
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(SessionTransferTest, ExternalImageRequestTakesOnlyAnImage) {
  ASSERT_TRUE(session.open());
  prompter.messages.clear();
  const std::string image = home.file("extern.pcr");
  writeFile(image, "RA01" + std::string(1960, '0'));
  const std::string noImage = home.file("no-image.pcr");
  writeFile(noImage, "RB01" + std::string(1960, '0'));
  struct Case {
    const char* name;
    std::optional<std::string> chosen;
    bool taken;
    std::size_t messages;
  };
  const Case cases[] = {{"cancelled", std::nullopt, false, 0},
                        {"image", image, true, 0},
                        {"no RA01", noImage, false, 1},
                        {"missing", home.file("missing.pcr"), false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prompter.messages.clear();
    prompter.dialogs.clear();
    prompter.fileAnswers = {c.chosen};
    const std::optional<ExternalImage> taken = session.chooseExternalImage();
    EXPECT_EQ(taken.has_value(), c.taken);
    EXPECT_TRUE(!taken || isExternalImage(*taken));
    ASSERT_EQ(prompter.dialogs.size(), 1u);
    EXPECT_EQ(prompter.dialogs[0].title, strings.text(kStrTooltipExternal));
    EXPECT_EQ(prompter.dialogs[0].filter, strings.text(kStrDeviceImageFileType) + "|*.pcr|");
    EXPECT_EQ(prompter.dialogs[0].defaultExtension, "pcr");
    EXPECT_TRUE(prompter.dialogs[0].mustExist);
    ASSERT_EQ(prompter.messages.size(), c.messages);
    if (c.messages == 0) continue;
    EXPECT_EQ(prompter.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(prompter.messages[0].text, strings.text(kStrInvalidFile));
    EXPECT_EQ(prompter.messages[0].title, strings.text(kStrError));
  }
}

}  // namespace
}  // namespace k36
