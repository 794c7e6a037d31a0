// Opening the main window's working copy from a fresh or an existing home
// folder, with the settings file, as the window will do it.
#include "storage/working_copy_start.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "model/imprint_set.h"
#include "model/preview.h"
#include "model/string_table.h"
#include "storage/file_locations.h"
#include "storage/settings_file.h"
#include "storage/working_copy.h"
#include "support/imprint_files.h"
#include "support/recording_prompter.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace k36 {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

using test::kEmptySet;
// The [2A] record of imprint 2 has two fields where the others have three, and the start treats it
// as damaged.
const std::string kDamagedImprint2 =
    "KALVOR Marquetto K36:\r\n[1A]#1#162#\"A\"\r\n[1B]\r\n[2A]#3#156\r\n[2B]\r\n"
    "[3A]\r\n[3B]\r\n[4A]\r\n[4B]\r\n";

// A whole chain of settings, so the stored imprint survives the defaults.
std::string settingsWithLine(const std::string& line) {
  // All eight names are given; Line picks the current imprint, and the caption shows 25 plus its
  // number, so 1 gives 26 and 3 gives 28.
  return "FTDI USB=0\nLine=" + line +
         "\nNumber=NNN\nNumber format=n6+n7+n8\nText=ABC\n"
         "ExportPath=/data/set.pce\nClock format=h1+h2+m1+m2\nDate format=d1+d2\n";
}

// HOME and the XDG folders inside a temporary folder, so nothing touches the
// real home folder; the folders are looked up the way the program does.
class WorkingCopyStartTest : public ::testing::Test {
 protected:
  bool start() { return startWorkingCopy(copy, set, settingsFile, settings); }

  void placeWorkingCopy(const std::string& content) {
    fs::create_directories(fs::path(copyPath).parent_path());
    writeFile(copyPath, content);
  }

  void storeSettings(const std::string& content) {
    fs::create_directories(fs::path(settingsPath).parent_path());
    writeFile(settingsPath, content);
  }

  std::vector<std::string> messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : prompter.messages) texts.push_back(m.text);
    return texts;
  }

  // The order of the members matters: home exists and the environment is set before folders,
  // copyPath and settingsPath are worked out from them.
  test::TempDir home;
  test::ScopedEnv homeVariable{"HOME", home.path()};
  test::ScopedEnv data{"XDG_DATA_HOME", std::nullopt};
  test::ScopedEnv config{"XDG_CONFIG_HOME", std::nullopt};
  platform::SystemUserFolders folders;
  std::string copyPath = locateWorkingCopy(folders);
  std::string settingsPath = settingsFilePath(folders);
  SettingsFile settingsFile{settingsPath};
  StringTable strings = StringTable::german();
  Preview preview{strings};
  ImprintSet set{preview, strings};
  test::RecordingPrompter prompter;
  // The copy reports through prompter, so each message a start shows is recorded.
  WorkingCopy copy{copyPath, prompter, strings};
  ProgramSettings settings;
};

TEST_F(WorkingCopyStartTest, FirstStartCreatesFoldersAndTheEmptySet) {
  EXPECT_EQ(copyPath, home.path() + "/.local/share/Kalvor/Marquetto K36/lines.pce");
  EXPECT_TRUE(start());
  EXPECT_EQ(readFile(copyPath), kEmptySet);
  EXPECT_EQ(kEmptySet.size(), 71u);
  EXPECT_TRUE(copy.writable());
  EXPECT_EQ(set.currentImprint(), "1");
  EXPECT_EQ(set.caption(), "Abdruck  26");
  EXPECT_EQ(set.encodeLine(Line::A) + set.encodeLine(Line::B), "");
  EXPECT_TRUE(prompter.messages.empty());
  // A first start writes only the FTDI USB value, and the numbering template is the default of six
  // N.
  EXPECT_EQ(readFile(settingsPath), "FTDI USB=1\n");
  EXPECT_EQ(settings.numbering.numberingTemplate(), "NNNNNN");
}

TEST_F(WorkingCopyStartTest, StoredImprintIsLoadedWhenItsSectionExists) {
  placeWorkingCopy(
      "KALVOR Marquetto K36:\r\n[1A]\r\n[1B]\r\n[2A]\r\n[2B]\r\n[3A]#4#162#\"DREI\"\r\n[3B]\r\n"
      "[4A]\r\n[4B]\r\n");
  // Line=3 makes imprint 3 current, and its [3A] record is then loaded.
  storeSettings(settingsWithLine("3"));
  EXPECT_TRUE(start());
  EXPECT_EQ(set.caption(), "Abdruck  28");
  EXPECT_EQ(set.encodeLine(Line::A), "#4#162#\"DREI\"");
  EXPECT_EQ(settings.numbering.numberingTemplate(), "NNN");
  EXPECT_EQ(settings.text, "ABC");
  EXPECT_EQ(settings.exportPath, "/data/set.pce");
  // The stored clock format selects kOwnFormatControl rather than a preset.
  EXPECT_EQ(settings.clockFormat.presetControl, kOwnFormatControl);
}

TEST_F(WorkingCopyStartTest, ReadOnlyWorkingCopyIsBrowsedButNeverWritten) {
  placeWorkingCopy(
      "KALVOR Marquetto K36:\r\n[1A]#1#162#\"A\"\r\n[1B]\r\n[2A]#1#162#\"B\"\r\n[2B]\r\n"
      "[3A]\r\n[3B]\r\n[4A]\r\n[4B]\r\n");
  ASSERT_EQ(::chmod(copyPath.c_str(), 0444), 0);
  struct stat before {};
  ASSERT_EQ(::stat(copyPath.c_str(), &before), 0);
  const std::string content = readFile(copyPath);

  EXPECT_TRUE(start());
  // There is exactly one warning, and it gives the path in quotes.
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].kind, MessageKind::Warning);
  EXPECT_EQ(prompter.messages[0].text, "Die Datei hat nur Leserechte!\n(\"" + copyPath + "\")");
  EXPECT_EQ(prompter.messages[0].title, "Warnung");
  EXPECT_FALSE(copy.writable());

  MoveJournal moves;
  // This edits line B of imprint 1; moving to the next imprint and back reloads imprint 1 from the
  // file, so the edit that was never stored is gone.
  ASSERT_TRUE(set.dropElement({ElementKind::Text, "\"X\"", std::nullopt}, {Line::B, 2}, moves));
  EXPECT_EQ(copy.goToImprint(set, Direction::Next), NavigationResult::Moved);
  EXPECT_EQ(set.encodeLine(Line::A), "#1#162#\"B\"");
  EXPECT_EQ(copy.goToImprint(set, Direction::Previous), NavigationResult::Moved);
  EXPECT_EQ(set.encodeLine(Line::B), "") << "the change was never stored";
  ASSERT_TRUE(set.dropElement({ElementKind::Text, "\"X\"", std::nullopt}, {Line::B, 2}, moves));
  EXPECT_FALSE(copy.storeImprint(set));

  struct stat after {};
  ASSERT_EQ(::stat(copyPath.c_str(), &after), 0);
  EXPECT_EQ(readFile(copyPath), content);
  // The same inode and modification time show that the file was not even rewritten with equal
  // content.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(copyPath).parent_path()), {}), 1)
      << "no temporary or damaged copy beside it";
}

TEST_F(WorkingCopyStartTest, WrongHeaderEndsTheStart) {
  placeWorkingCopy("KALVOR Marquetto K35:\r\n[1A]\r\n");
  // The header names K35, so the start fails, shows two messages and leaves the file untouched.
  EXPECT_FALSE(start());
  const std::vector<std::string> expected = {
      "Ung\xFC"
      "ltig Marquetto Datei",
      "Die Datei " + copyPath + " konnte nicht erstellt werden."};
  EXPECT_EQ(messageTexts(), expected);
  EXPECT_EQ(readFile(copyPath), "KALVOR Marquetto K35:\r\n[1A]\r\n");
}

TEST_F(WorkingCopyStartTest, DamagedCurrentImprintIsEmptiedAndTheOldCopyKept) {
  placeWorkingCopy(kDamagedImprint2);
  // Line=2 makes the damaged imprint current; the original file goes to .damaged unchanged, and
  // only [2A] is emptied in the working copy.
  storeSettings(settingsWithLine("2"));
  EXPECT_TRUE(start());
  const std::vector<std::string> expected = {
      "Der Abdruck 27  ist besch\xE4"
      "digt und wird gel\xF6"
      "scht!\nEine Kopie der Datei, wie sie war, liegt unter " +
      copyPath + ".damaged."};
  EXPECT_EQ(messageTexts(), expected);
  EXPECT_EQ(readFile(copyPath),
            "KALVOR Marquetto K36:\r\n[1A]#1#162#\"A\"\r\n[1B]\r\n[2A]\r\n[2B]\r\n"
            "[3A]\r\n[3B]\r\n[4A]\r\n[4B]\r\n");
  EXPECT_EQ(readFile(copyPath + ".damaged"), kDamagedImprint2);
  EXPECT_EQ(set.currentImprint(), "2");
  EXPECT_EQ(set.encodeLine(Line::A) + set.encodeLine(Line::B), "");
}

TEST_F(WorkingCopyStartTest, DamagedCurrentImprintInAReadOnlyCopyEndsTheStart) {
  placeWorkingCopy(kDamagedImprint2);
  ASSERT_EQ(::chmod(copyPath.c_str(), 0444), 0);
  storeSettings(settingsWithLine("2"));
  // The copy is read-only, so the damaged imprint cannot be emptied; the start ends after the
  // warning and the damage message, writes nothing and makes no .damaged file.
  EXPECT_FALSE(start());
  const std::vector<std::string> expected = {
      "Die Datei hat nur Leserechte!\n(\"" + copyPath + "\")",
      "Der Abdruck 27  ist besch\xE4"
      "digt!"};
  EXPECT_EQ(messageTexts(), expected);
  EXPECT_EQ(readFile(copyPath), kDamagedImprint2);
  EXPECT_FALSE(fs::exists(copyPath + ".damaged"));
}

TEST_F(WorkingCopyStartTest, WithoutAnyFolderTheWorkingCopyLiesBesideTheProgram) {
  // With HOME unset there is no app data folder, and ScopedEnv puts HOME back when the test ends.
  test::ScopedEnv noHome("HOME", std::nullopt);
  EXPECT_FALSE(folders.appDataFolder().has_value());
  const std::string path = locateWorkingCopy(folders);
  // The file name is joined to the program folder directly, so that folder carries its own
  // trailing separator.
  EXPECT_EQ(path, *folders.programFolder() + "lines.pce");
  EXPECT_EQ(settingsFilePath(folders), "") << "settings are then neither read nor written";
}

}  // namespace
}  // namespace k36
