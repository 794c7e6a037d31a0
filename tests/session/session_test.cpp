// One run of the window program without a window: opening on a fresh or a
// damaged working copy, navigating, Open, and the way out.
#include "session/session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/string_table.h"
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

// Imprint 1 holds a time element without its expression.
const std::string kDamagedImprint1 =
    "KALVOR Marquetto K36:\r\n[1A]#3#156\r\n[1B]\r\n[2A]\r\n[2B]\r\n"
    "[3A]\r\n[3B]\r\n[4A]\r\n[4B]\r\n";

// A settings value as the store holds it.
struct Saved {
  // Tests Session, one run of the program driven without a window: open, moves between imprints
  // with goToImprint, opening other files, and close. SessionTest gives every test its own home
  // folder with fixed data and config folders, a settings store, the German string table and a
  // RecordingPrompter that records each message and dialog. The session is built with the fixture
  // and opened by each test. Helpers place text into the set, fill the palette, make the working
  // copy read-only and read back saved settings. secondCopyTurnedAway starts a further session to
  // learn whether the guard is still held.
  std::string_view name;
  std::string value;
};

// The guard lives in the test's own "run" folder. On Windows that is no
// mutex name, so two copies meet at the lock file beside the working copy,
// which each test has of its own.
class SessionTest : public ::testing::Test {
 protected:
  // The constructor body runs after every member, the session included, has been built, but before
  // any test opens it. The guard's folder therefore exists by the time open runs.
  SessionTest() { fs::create_directories(home.file("run")); }

  // The default records into the fixture's prompter, whose messages the tests check.
  std::unique_ptr<Session> makeSession() { return makeSession(prompter); }
  std::unique_ptr<Session> makeSession(test::RecordingPrompter& sessionPrompter) {
    // The guard is looked for in the test's run folder, and settings go to the test's own store.
    return std::make_unique<Session>(folders, home.file("run"), sessionPrompter, strings,
                                     settings.store());
  }

  // The working copy's folder may be missing, for example right after a test has removed the data
  // folder.
  void placeWorkingCopy(const std::string& content) {
    fs::create_directories(fs::path(copyPath).parent_path());
    writeFile(copyPath, content);
  }

  // A failed ASSERT here leaves only this helper, not the test that called it.
  void place(const char* text, Line line, int position) {
    MoveJournal moves;
    ASSERT_TRUE(session->set().dropElement({ElementKind::Text, text, std::nullopt},
                                           {line, position}, moves));
  }

  // What the user chose during the run, as the window leaves it in the palette.
  void choosePalette() {
    Palette& palette = session->palette();
    palette.text = "ABC";
    // kOwnFormatControl marks an expression as the user's own rather than as a preset.
    palette.timeFormat = {"h1+h2+m1+m2", kOwnFormatControl};
    palette.dateFormat = {"d1+d2", kOwnFormatControl};
    palette.numbering.selectNumberingLength(2);
  }

  // Used to make every later store into the working copy fail.
  void makeWorkingCopyReadOnly() { ASSERT_TRUE(test::makeReadOnly(copyPath)); }

  std::vector<std::string> messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : prompter.messages) texts.push_back(m.text);
    return texts;
  }

  // Reads from the session's own store, so it sees what that session wrote.
  std::string savedSetting(std::string_view name) {
    std::string value;
    session->settingsStore().readSetting(name, value);
    return value;
  }

  void expectSaved(const std::vector<Saved>& values) {
    for (const Saved& saved : values)
      EXPECT_EQ(savedSetting(saved.name), saved.value) << saved.name;
  }

  // Opening writes the port mode alone; closing writes the window's values.
  bool settingsSaved() {
    std::string value;
    // A return of 1 means kSettingLine was found, and only a close writes it.
    return session->settingsStore().readSetting(kSettingLine, value) == 1;
  }

  // Whether a copy of the program started now is turned away: a second
  // session tries to open, and closes again when it gets in.
  bool secondCopyTurnedAway() {
    test::RecordingPrompter secondPrompter;
    const std::unique_ptr<Session> second = makeSession(secondPrompter);
    // A session that got in closes at once to let go of the guard, or later checks would find it
    // still holding.
    if (second->open()) {
      EXPECT_TRUE(second->close());
      return false;
    }
    // Only the already-running message counts; a session that fails for any other reason is not
    // turned away.
    return !secondPrompter.messages.empty() &&
           secondPrompter.messages[0].text == strings.text(kStrAlreadyRunning);
  }

  test::TempDir home;
  test::FixedFolders folders{home.file("data"), home.file("config")};
  test::TestSettings settings{folders};
  // Declared after folders, which it is derived from; members are initialised in order of
  // declaration.
  std::string copyPath = locateWorkingCopy(folders);
  StringTable strings = StringTable::german();
  test::RecordingPrompter prompter;
  // Declared last, because makeSession uses folders, settings, strings and prompter from above.
  std::unique_ptr<Session> session = makeSession();
};

TEST_F(SessionTest, FirstOpenCreatesTheEmptySetAndTurnsASecondCopyAway) {
  ASSERT_TRUE(session->open());
  EXPECT_TRUE(session->isOpen());
  // With no working copy at the start, open creates one that holds the empty set.
  EXPECT_EQ(readFile(copyPath), kEmptySet);
  EXPECT_EQ(session->set().currentImprint(), "1");
  EXPECT_TRUE(prompter.messages.empty());

  // A second session in the same process runs into the guard the first one holds.
  const std::unique_ptr<Session> second = makeSession();
  EXPECT_FALSE(second->open());
  EXPECT_FALSE(second->isOpen());
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, strings.text(kStrAlreadyRunning));
  // The refusal comes as information, not as an error.
  EXPECT_EQ(prompter.messages[0].kind, MessageKind::Information);
  EXPECT_TRUE(secondCopyTurnedAway()) << "the first still holds the guard";

  EXPECT_TRUE(session->close());
  EXPECT_FALSE(session->isOpen());
  // Closing has released the guard, so a new copy gets in.
  EXPECT_FALSE(secondCopyTurnedAway());
}

TEST_F(SessionTest, DamagedCurrentImprintIsEmptiedOnlyInAWritableCopy) {
  struct Case {
    const char* what;
    bool writable;
    bool opens;
    std::string fileAfter;
  };
  // A writable copy has damaged imprint 1 emptied and opens. A read-only copy cannot be rewritten,
  // so open fails and the file stays as it was.
  const Case cases[] = {
      {"writable", true, true, kEmptySet},
      {"read-only", false, false, kDamagedImprint1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh data folder.
    fs::remove_all(home.file("data"));
    placeWorkingCopy(kDamagedImprint1);
    if (!c.writable) makeWorkingCopyReadOnly();
    // The session before it is either closed or was never opened, so the guard is free.
    session = makeSession();
    EXPECT_EQ(session->open(), c.opens);
    EXPECT_EQ(session->isOpen(), c.opens);
    EXPECT_EQ(readFile(copyPath), c.fileAfter);
    EXPECT_FALSE(prompter.messages.empty());
    EXPECT_TRUE(session->close());
    // Only a session that opened saves its settings when it closes.
    EXPECT_EQ(settingsSaved(), c.opens) << "a failed opening saves no settings";
    EXPECT_FALSE(secondCopyTurnedAway());
    // Clears the saved settings, so the next case's settingsSaved starts from nothing.
    settings.forget();
    prompter.messages.clear();
  }
}

TEST_F(SessionTest, NavigationStoresTheChangedImprintAndClosingSavesTheSettings) {
  ASSERT_TRUE(session->open());
  // Position 2 appears as the "#2#" of the stored line checked below.
  place("\"AB\"", Line::A, 2);
  EXPECT_EQ(session->goToImprint(Direction::Next), NavigationResult::Moved);
  EXPECT_EQ(session->set().currentImprint(), "2");
  // Leaving imprint 1 stores it in the working copy long before any close.
  EXPECT_NE(readFile(copyPath).find("[1A]#2#162#\"AB\"\r\n"), std::string::npos);

  choosePalette();
  EXPECT_TRUE(session->close());
  expectSaved({{kSettingLine, "2"},
               {kSettingText, "ABC"},
               {kSettingClockFormat, "h1+h2+m1+m2"},
               {kSettingDateFormat, "d1+d2"},
               {kSettingNumberFormat, "n6+n7+n8"},
               {kSettingNumber, "NNN"}});
}

TEST_F(SessionTest, FailedStoreKeepsTheChangedImprintCurrent) {
  ASSERT_TRUE(session->open());
  place("\"AB\"", Line::A, 2);
  // Made read-only after open, so opening worked and only the store during navigation fails.
  makeWorkingCopyReadOnly();
  EXPECT_EQ(session->goToImprint(Direction::Next), NavigationResult::StoreFailed);
  // The move does not happen: imprint 1 stays current and keeps its unsaved change.
  EXPECT_EQ(session->set().currentImprint(), "1");
  EXPECT_FALSE(session->set().unchanged());
  // Exactly one message is shown, the save error.
  EXPECT_EQ(messageTexts(), std::vector<std::string>{strings.text(kStrSaveError)});
  EXPECT_EQ(readFile(copyPath), kEmptySet);
}

TEST_F(SessionTest, CloseIsRefusedOnceWhenTheImprintCannotBeStored) {
  ASSERT_TRUE(session->open());
  place("\"AB\"", Line::A, 2);
  makeWorkingCopyReadOnly();
  choosePalette();
  // The first close tries to store the changed imprint, fails, and leaves the session open.
  EXPECT_FALSE(session->close());
  EXPECT_TRUE(session->isOpen());
  EXPECT_FALSE(settingsSaved()) << "nothing saved while the session stays open";
  EXPECT_EQ(messageTexts(), std::vector<std::string>{strings.text(kStrSaveError)});

  prompter.messages.clear();
  // The second close gives up the change: no store and no message, and the file keeps the empty
  // set.
  EXPECT_TRUE(session->close());
  EXPECT_FALSE(session->isOpen());
  EXPECT_TRUE(prompter.messages.empty()) << "the second close does not store";
  EXPECT_EQ(readFile(copyPath), kEmptySet);
  // The palette is still saved by this close, even though the imprint was not.
  expectSaved({{kSettingText, "ABC"}});
  EXPECT_FALSE(secondCopyTurnedAway());
}

TEST_F(SessionTest, OpenReplacesTheSetAndARefusedFileChangesNothing) {
  placeWorkingCopy(kEmptySet);
  // Written before open, which reads the export path from these settings.
  session->settingsStore().writeSettings({{kSettingFtdiUsb, "0"},
                                          {kSettingLine, "1"},
                                          {kSettingNumber, "NNN"},
                                          {kSettingNumberFormat, "n6+n7+n8"},
                                          {kSettingText, ""},
                                          {kSettingExportPath, "/elsewhere/old.pce"}});
  ASSERT_TRUE(session->open());
  EXPECT_EQ(session->exportPath(), "/elsewhere/old.pce");
  place("\"AB\"", Line::A, 2);

  const std::string damaged = home.file("damaged.pce");
  writeFile(damaged, kDamagedImprint1);
  // The damaged file is refused, and the set keeps its unsaved change.
  EXPECT_FALSE(session->openNamedFile(damaged));
  EXPECT_EQ(readFile(copyPath), kEmptySet);
  EXPECT_FALSE(session->set().unchanged());

  const std::string example = home.file("example.pce");
  writeFile(example, test::kExampleSetTwoImprints);
  // The prompter answers the next file dialog with example.
  prompter.fileAnswers.emplace_back(example);
  EXPECT_TRUE(session->openImprintFile());
  // The dialog starts at the damaged file's name, the last name passed to openNamedFile, even
  // though that file was refused.
  EXPECT_EQ(prompter.dialogs.back().fileName, damaged)
      << "the dialog starts at the last file named";
  // The opened file replaces the working copy, and the set's unsaved change is dropped.
  EXPECT_EQ(readFile(copyPath), test::kExampleSetTwoImprints);
  EXPECT_EQ(session->set().currentImprint(), "1");
  EXPECT_TRUE(session->set().unchanged());
  // The export path follows the file that was opened.
  EXPECT_EQ(session->exportPath(), example);
  EXPECT_EQ(session->goToImprint(Direction::Next), NavigationResult::Moved);
  EXPECT_EQ(session->set().encodeLine(Line::B), "#3#162#\"EINGANG\"");
}

TEST_F(SessionTest, PaletteComesFromTheSettingsAndGoesBackToThem) {
  placeWorkingCopy(kEmptySet);
  session->settingsStore().writeSettings({{kSettingFtdiUsb, "0"},
                                          {kSettingLine, "1"},
                                          {kSettingNumber, "NN"},
                                          {kSettingNumberFormat, "n1+n8"},
                                          {kSettingText, "abc"},
                                          {kSettingExportPath, ""},
                                          {kSettingClockFormat, timePresets()[1].expression},
                                          {kSettingDateFormat, "y3+y4"}});
  // Before open the palette holds defaults, not the stored values.
  const Palette before = session->palette();
  EXPECT_EQ(before.timeFormat.expression, timePresets()[0].expression);
  EXPECT_EQ(before.numbering.numberingExpression(), "n3+n4+n5+n6+n7+n8");

  ASSERT_TRUE(session->open());
  const Palette& palette = session->palette();
  // Stored as "abc", it comes back in capitals.
  EXPECT_EQ(palette.text, "ABC") << "the text box's rule";
  EXPECT_EQ(palette.timeFormat.expression, timePresets()[1].expression);
  // A clock format equal to the expression of preset index 1 is shown as that preset's control.
  EXPECT_EQ(palette.timeFormat.presetControl, kCtlPreset2);
  EXPECT_EQ(palette.dateFormat.presetControl, kOwnFormatControl);
  EXPECT_EQ(palette.numbering.numberingTemplate(), "NN") << "a hand-written pair stays";
  EXPECT_EQ(palette.numbering.numberingExpression(), "n1+n8");
  const PaletteValues values = palette.values();
  EXPECT_EQ(values.textBox, "ABC");
  EXPECT_EQ(values.dateFormat, "y3+y4");
  EXPECT_EQ(values.numberingExpression, "n1+n8");

  // Preset 0's expression marked as the user's own still saves just the expression.
  session->palette().timeFormat = {std::string(timePresets()[0].expression), kOwnFormatControl};
  EXPECT_TRUE(session->close());
  expectSaved({{kSettingNumber, "NN"},
               {kSettingNumberFormat, "n1+n8"},
               {kSettingText, "ABC"},
               {kSettingDateFormat, "y3+y4"},
               {kSettingClockFormat, std::string(timePresets()[0].expression)}});
}

TEST_F(SessionTest, HistoriesLastAcrossNavigationUntilOpenOrAReset) {
  placeWorkingCopy(kEmptySet);
  ASSERT_TRUE(session->open());
  // The history belongs to the session and lasts across moves between imprints.
  UndoHistory& history = session->history();
  history.edit([&] { place("\"AB\"", Line::A, 2); });
  ASSERT_EQ(session->goToImprint(Direction::Next), NavigationResult::Moved);
  // On imprint 2 the edits made on imprint 1 cannot be undone; back on imprint 1 they can be
  // again.
  EXPECT_FALSE(history.canUndo());
  ASSERT_EQ(session->goToImprint(Direction::Previous), NavigationResult::Moved);
  EXPECT_TRUE(history.canUndo());

  // Imprint 27 is damaged on disk: meeting it empties it and forgets the edits.
  writeFile(copyPath,
            "KALVOR Marquetto K36:\r\n[1A]#2#162#\"AB\"\r\n[1B]\r\n[2A]#3#156\r\n"
            "[2B]\r\n[3A]\r\n[3B]\r\n[4A]\r\n[4B]\r\n");
  // Moving on meets "[2A]#3#156", the same kind of line as in kDamagedImprint1, so imprint 2 is
  // emptied instead of read.
  ASSERT_EQ(session->goToImprint(Direction::Next), NavigationResult::DamagedReset);
  ASSERT_EQ(session->goToImprint(Direction::Previous), NavigationResult::Moved);
  // That reset also cleared the edits of imprint 1.
  EXPECT_FALSE(history.canUndo());

  history.edit([&] { place("\"CD\"", Line::B, 1); });
  const std::string example = home.file("example.pce");
  writeFile(example, test::kExampleSet);
  prompter.fileAnswers.emplace_back(example);
  ASSERT_TRUE(session->openImprintFile());
  // Opening a file clears the history as well.
  EXPECT_FALSE(history.canUndo());
}

}  // namespace
}  // namespace k36
