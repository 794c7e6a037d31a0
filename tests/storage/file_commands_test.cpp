// Open and Save As between the working copy and the user's imprint files.
#include "storage/file_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "model/imprint_set.h"
#include "model/preview.h"
#include "model/string_table.h"
#include "platform/other_process.h"
#include "storage/working_copy.h"
#include "support/imprint_files.h"
#include "support/recording_prompter.h"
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
// The working copy each test starts from: the header, then the eight sections 1A to 4B in order,
// each ending in CRLF, with a single record in 3A only. SetUp loads imprint 3 from it. Tests
// compare the copy against it byte for byte to show that nothing was stored.
const std::string kCopyWithImprint3 =
    "KALVOR Marquetto K36:\r\n[1A]\r\n[1B]\r\n[2A]\r\n[2B]\r\n[3A]#2#162#\"OLD\"\r\n[3B]\r\n"
    "[4A]\r\n[4B]\r\n";
// Tests expect exactly this text when storing the working copy or writing a target fails. It is a
// literal rather than a StringTable lookup, so the German wording itself is pinned.
const std::string kSaveError = "Fehler beim Speichern";

// A snapshot used to prove that a file was left alone. Content alone would miss a rewrite with the
// same bytes, so the inode catches a replacement by rename and the modification time catches a
// rewrite in place.
struct FileState {
  std::string content;
  ino_t inode = 0;
  struct timespec modified {};
};

// A failed stat is recorded as a test failure but still returns the zeroed inode and time, so a
// vanished file shows up as a mismatch in expectUntouched instead of stopping the test.
FileState stateOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return {readFile(path), info.st_ino, info.st_mtim};
}

// Seconds and nanoseconds are compared separately because timespec has no equality operator.
// Checking the nanoseconds matters because a rewrite within the same second would otherwise pass.
void expectUntouched(const std::string& path, const FileState& before) {
  const FileState now = stateOf(path);
  EXPECT_EQ(now.content, before.content) << path;
  EXPECT_EQ(now.inode, before.inode) << path;
  EXPECT_EQ(now.modified.tv_sec, before.modified.tv_sec) << path;
  EXPECT_EQ(now.modified.tv_nsec, before.modified.tv_nsec) << path;
}

// Members are initialised in declaration order, and each object takes the earlier ones: preview
// before set, strings and prompter before copy, copy before commands. Reordering these fields
// would hand out references to unbuilt objects.
class FileCommandsTest : public ::testing::Test {
 protected:
  // The copy is written before it is marked writable and imprint 3 is loaded, so the set starts
  // out showing the 3A and 3B lines of kCopyWithImprint3.
  void SetUp() override {
    writeFile(copyPath, kCopyWithImprint3);
    copy.setWritable(true);
    ASSERT_TRUE(copy.loadImprint(set, 3));
  }

  // An unsaved change in imprint 28.
  void changeCurrentImprint() {
    // The drop puts a text record at position 1 of line B. Once stored, it appears as
    // [3B]#1#162#"NEW", which is how the Save As tests tell whether the edit reached a file. The
    // last check makes sure later unchanged() results mean something.
    MoveJournal moves;
    ASSERT_TRUE(set.dropElement({ElementKind::Text, "\"NEW\"", std::nullopt}, {Line::B, 1}, moves));
    ASSERT_FALSE(set.unchanged());
  }

  // Besides collecting the texts, this checks that every recorded message is an error titled
  // Fehler, so each comparison of texts also pins the kind and the title.
  std::vector<std::string> messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : prompter.messages) {
      EXPECT_EQ(m.kind, MessageKind::Error);
      EXPECT_EQ(m.title, "Fehler");
      texts.push_back(m.text);
    }
    return texts;
  }

  // This returns a bool instead of asserting because it is also evaluated inside the
  // runWithFileSizeLimit callback, whose only result is the number that callback returns.
  bool onlySaveErrorShown() const {
    return prompter.messages.size() == 1 && prompter.messages[0].text == kSaveError;
  }

  // Queues one dialog answer per path, in order. The tests rely on each dialog taking the next
  // answer, and on a call made with none left ending as Cancelled.
  void answer(std::initializer_list<std::string> paths) {
    for (const std::string& path : paths) prompter.fileAnswers.emplace_back(path);
  }

  test::TempDir dir;
  std::string copyPath = dir.file("lines.pce");
  StringTable strings = StringTable::german();
  Preview preview{strings};
  ImprintSet set{preview, strings};
  test::RecordingPrompter prompter;
  WorkingCopy copy{copyPath, prompter, strings};
  FileCommands commands{copy, prompter, strings};
  // The remembered last file, passed by reference to each command. The dialog opens at it, and the
  // command replaces it with the file chosen, even when that file is refused.
  std::string exportPath = "/previous/choice.pce";
};

// The chosen file has LF line ends and an extra line, yet the copy afterwards equals kExampleSet.
// So the copy is rewritten in the canonical CRLF form from the eight sections, not copied byte for
// byte.
TEST_F(FileCommandsTest, OpenOfAValidFileReplacesTheWorkingCopyAndShowsImprint26) {
  changeCurrentImprint();
  const std::string chosen = dir.file("muster.pce");
  // LF line ends and a line after the eighth: only the eight sections are taken.
  writeFile(chosen, "KALVOR Marquetto K36:\n" + kExampleLineA + "\n" + kExampleLineB +
                        "\n[2A]\n[2B]\n[3A]\n[3B]\n[4A]\n[4B]\nsomething else\n");
  answer({chosen});

  EXPECT_EQ(commands.importImprintFile(set, exportPath), FileCommandResult::Done);
  EXPECT_EQ(readFile(copyPath), kExampleSet);
  EXPECT_EQ(set.currentImprint(), "1");
  EXPECT_EQ(set.caption(), "Abdruck  26");
  // encodeLine gives the line without its section key, so the key is put in front to compare
  // against the file's line.
  EXPECT_EQ("[1A]" + set.encodeLine(Line::A), kExampleLineA);
  EXPECT_TRUE(set.unchanged()) << "the change to imprint 28 is given up";
  EXPECT_EQ(exportPath, chosen);
  EXPECT_TRUE(prompter.messages.empty());

  ASSERT_EQ(prompter.dialogs.size(), 1u);
  const FileDialogRequest& request = prompter.dialogs[0];
  // Splitting the literal ends the hex escape. Without the split, the escape would swallow the
  // following letters that are hex digits, such as f.
  EXPECT_EQ(request.title,
            "Abdrucke \xF6"
            "ffnen");
  // For Open the dialog starts at the remembered path, and mustExist is set. Save As below clears
  // mustExist.
  EXPECT_EQ(request.fileName, "/previous/choice.pce");
  EXPECT_EQ(request.filter,
            "Abdrucks\xE4"
            "tze|*.pce|");
  EXPECT_EQ(request.defaultExtension, "pce");
  EXPECT_TRUE(request.mustExist);
}

// The expected imprint in the message follows the section pair the damage lies in. In these cases,
// pair 1 gives 26, pair 2 gives 27 and pair 4 gives 29, including a missing 4B.
TEST_F(FileCommandsTest, OpenOfAFileWithADamagedImprintLeavesTheWorkingCopyAsItWas) {
  struct Case {
    const char* what;
    std::string lines;  // the eight lines after the header
    const char* imprint;
  };
  // Most cases damage only the 2A slot between head and tail. The others spell out all eight lines
  // themselves.
  const std::string head = "[1A]\r\n[1B]\r\n";
  const std::string tail = "[2B]\r\n[3A]\r\n[3B]\r\n[4A]\r\n[4B]\r\n";
  const Case cases[] = {
      {"a time that is no time format", head + "[2A]#3#156#zz\r\n" + tail, "27"},
      {"a date format out of place", "[1A]#1#211#d1+q\r\n[1B]\r\n[2A]\r\n" + tail, "26"},
      {"a record without its leading #", head + "[2A]3#162#\"X\"\r\n" + tail, "27"},
      {"an element kind that does not exist",
       head + "[2A]\r\n[2B]\r\n[3A]\r\n[3B]\r\n[4A]\r\n[4B]#1#999#X\r\n", "29"},
      {"3A where 2A belongs", head + "[3A]#1#162#\"X\"\r\n" + tail, "27"},
      {"key in lower case", head + "[2a]\r\n" + tail, "27"},
      {"key 12A", head + "[12A]\r\n" + tail, "27"},
      {"line without ]", head + "[2A\r\n" + tail, "27"},
      {"last section missing", head + "[2A]\r\n[2B]\r\n[3A]\r\n[3B]\r\n[4A]\r\n", "29"},
      {"first section out of place", "[1B]\r\n[1A]\r\n[2A]\r\n" + tail, "26"},
  };
  // The edit is made and its lines are copied before any open, so the test can show that a refused
  // open keeps both the file and the unsaved edit on screen.
  changeCurrentImprint();
  const ImprintLine lineA = set.line(Line::A);
  const ImprintLine lineB = set.line(Line::B);
  const FileState before = stateOf(copyPath);
  for (const Case& c : cases) {
    prompter.messages.clear();
    // One file name is reused and overwritten for every case. exportPath still moves to it after
    // each refusal.
    const std::string chosen = dir.file("damaged.pce");
    writeFile(chosen, "KALVOR Marquetto K36:\r\n" + c.lines);
    answer({chosen});
    // One answer is queued per case, and a damaged imprint ends the call without showing the
    // dialog again.
    EXPECT_EQ(commands.importImprintFile(set, exportPath), FileCommandResult::Refused) << c.what;
    const std::vector<std::string> expected = {"Die Datei " + chosen + " wurde nicht ge\xF6" +
                                               "ffnet: Der Abdruck " + c.imprint +
                                               " ist besch\xE4" + "digt."};
    EXPECT_EQ(messageTexts(), expected) << c.what;
    expectUntouched(copyPath, before);
    EXPECT_EQ(exportPath, chosen);
  }
  EXPECT_EQ(prompter.dialogs.size(), std::size(cases)) << "no dialog again after the refusal";
  EXPECT_EQ(set.currentImprint(), "3");
  EXPECT_FALSE(set.unchanged()) << "the unsaved change is still there";
  EXPECT_EQ(set.line(Line::A), lineA);
  EXPECT_EQ(set.line(Line::B), lineB);
}

// The first three answers are refused: a read-only file, a first line that is not the header (a
// space where the colon belongs), and a missing file. Each gives the same message and reopens the
// dialog at the file just refused. Only the fourth succeeds.
TEST_F(FileCommandsTest, OpenRefusesFilesItCannotImportAndAsksAgain) {
  const std::string readOnly = dir.file("read-only.pce");
  writeFile(readOnly, kExampleSet);
  ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
  const std::string text = dir.file("notes.pce");
  writeFile(text, "KALVOR Marquetto K36 \r\n[1A]\r\n");
  const std::string valid = dir.file("muster.pce");
  writeFile(valid, kExampleSet);
  answer({readOnly, text, dir.file("gone.pce"), valid});

  EXPECT_EQ(commands.importImprintFile(set, exportPath), FileCommandResult::Done);
  const std::vector<std::string> refused(3, "Datei kann nicht gelesen werden");
  EXPECT_EQ(messageTexts(), refused);
  ASSERT_EQ(prompter.dialogs.size(), 4u);
  EXPECT_EQ(prompter.dialogs[1].fileName, readOnly) << "each dialog starts with the last choice";
  EXPECT_EQ(prompter.dialogs[3].fileName, dir.file("gone.pce"));
  EXPECT_EQ(readFile(copyPath), kExampleSet);
  EXPECT_EQ(readFile(readOnly), kExampleSet);

  prompter.messages.clear();
  // With no answer queued, the second call ends as Cancelled with no message. Its dialog starts at
  // the valid file the first call remembered.
  EXPECT_EQ(commands.importImprintFile(set, exportPath), FileCommandResult::Cancelled);
  EXPECT_EQ(prompter.dialogs.back().fileName, valid);
  EXPECT_TRUE(prompter.messages.empty());
}

// The copy is read-only both on disk and in the WorkingCopy flag. The open still reports Done, but
// nothing is written, and the set reloads imprint 1 from the unchanged copy, whose 1A is empty
// rather than the chosen file's line.
TEST_F(FileCommandsTest, OpenWithAReadOnlyWorkingCopyChangesNothingButReloadsImprint26) {
  ASSERT_EQ(::chmod(copyPath.c_str(), 0444), 0);
  copy.setWritable(false);
  const FileState before = stateOf(copyPath);
  const std::string chosen = dir.file("muster.pce");
  writeFile(chosen, kExampleSet);
  answer({chosen});
  EXPECT_EQ(commands.importImprintFile(set, exportPath), FileCommandResult::Done);
  EXPECT_TRUE(prompter.messages.empty());
  expectUntouched(copyPath, before);
  EXPECT_EQ(set.currentImprint(), "1");
  EXPECT_EQ(set.encodeLine(Line::A), "");
}

TEST_F(FileCommandsTest, OpenThatCannotWriteTheWorkingCopySaysSo) {
  const std::string chosen = dir.file("muster.pce");
  writeFile(chosen, kExampleSet);
  answer({chosen});
  // A limit of 40, below the length of a full imprint set with header and eight sections, makes
  // storing the copy fail part way. The checks are folded into the callback's return value, where
  // 0 means all of them held.
  const int outcome = test::runWithFileSizeLimit(40, [&] {
    const FileCommandResult result = commands.importImprintFile(set, exportPath);
    const bool unchanged = set.currentImprint() == "3";
    return result == FileCommandResult::Refused && onlySaveErrorShown() && unchanged ? 0 : 1;
  });
  EXPECT_EQ(outcome, 0);
  EXPECT_EQ(readFile(copyPath), kCopyWithImprint3);
}

TEST_F(FileCommandsTest, SaveAsAppendsThePceExtensionUnlessItIsExactlyThere) {
  fs::create_directory(dir.file("folder.pce"));
  struct Case {
    const char* chosen;
    const char* written;
  };
  const Case cases[] = {
      {"SET", "SET.pce"},
      {"SET.pce", "SET.pce"},
      {"SET.PCE", "SET.PCE.pce"},
      {"SET.txt", "SET.txt.pce"},
      {"SET.", "SET..pce"},
      {"SET.pce.bak", "SET.pce.bak.pce"},
      {"folder.pce/SET", "folder.pce/SET.pce"},
  };
  for (const Case& c : cases) {
    // Each case queues one answer, and exportPath becomes the name actually written. The next
    // dialog starts from it, as the check on dialogs[1] shows.
    answer({dir.file(c.chosen)});
    EXPECT_EQ(commands.saveImprintFileAs(set, exportPath), FileCommandResult::Done) << c.chosen;
    EXPECT_EQ(readFile(dir.file(c.written)), kCopyWithImprint3) << c.chosen;
    EXPECT_EQ(exportPath, dir.file(c.written));
  }
  EXPECT_FALSE(fs::exists(dir.file("SET.PCE"))) << "only the name with the extension is written";
  EXPECT_TRUE(prompter.messages.empty());

  // dialogs[1] belongs to the second case and opens at the first case's target. An empty default
  // extension and mustExist false leave the suffix to the command.
  const FileDialogRequest& request = prompter.dialogs[1];
  EXPECT_EQ(request.title, "Abdrucke speichern");
  EXPECT_EQ(request.fileName, dir.file("SET.pce")) << "starts with the last target";
  EXPECT_EQ(request.filter,
            "Abdrucks\xE4"
            "tze|*.pce|");
  EXPECT_EQ(request.defaultExtension, "");
  EXPECT_FALSE(request.mustExist);
}

// The pending edit is stored into the working copy first, and the target is then written from it,
// so the two files end up identical.
TEST_F(FileCommandsTest, SaveAsStoresAChangedImprintFirst) {
  changeCurrentImprint();
  answer({dir.file("set.pce")});
  EXPECT_EQ(commands.saveImprintFileAs(set, exportPath), FileCommandResult::Done);
  EXPECT_TRUE(set.unchanged());
  EXPECT_EQ(readFile(dir.file("set.pce")), readFile(copyPath));
  EXPECT_NE(readFile(copyPath).find("[3B]#1#162#\"NEW\"\r\n"), std::string::npos);
}

// Storing fails, so the target is built from the copy's other sections plus the lines on screen:
// the old 3A record and the new 3B record. Meanwhile the copy keeps its old content, and the set
// stays changed.
TEST_F(FileCommandsTest, SaveAsAfterAFailedStoreWritesTheImprintAsShown) {
  changeCurrentImprint();
  // A rewrite is refused for a file without write bits, even for root.
  ASSERT_EQ(::chmod(copyPath.c_str(), 0444), 0);
  answer({dir.file("set.pce")});
  EXPECT_EQ(commands.saveImprintFileAs(set, exportPath), FileCommandResult::Done);
  EXPECT_TRUE(onlySaveErrorShown());
  EXPECT_EQ(readFile(copyPath), kCopyWithImprint3);
  EXPECT_EQ(readFile(dir.file("set.pce")),
            "KALVOR Marquetto K36:\r\n[1A]\r\n[1B]\r\n[2A]\r\n[2B]\r\n[3A]#2#162#\"OLD\"\r\n"
            "[3B]#1#162#\"NEW\"\r\n[4A]\r\n[4B]\r\n");
  EXPECT_FALSE(set.unchanged()) << "the working copy still lacks the edit";
}

TEST_F(FileCommandsTest, SaveAsOntoAnImprintFileReplacesItWithoutAsking) {
  const std::string target = dir.file("set.pce");
  // The target is a valid imprint file with an extra line. It is replaced without a question, and
  // the inode check shows it was replaced by a new file.
  writeFile(target, kExampleSet + "a tenth line\r\n");
  const FileState before = stateOf(target);
  answer({target});
  EXPECT_EQ(commands.saveImprintFileAs(set, exportPath), FileCommandResult::Done);
  EXPECT_EQ(readFile(target), kCopyWithImprint3);
  EXPECT_NE(stateOf(target).inode, before.inode) << "replaced by rename, never rewritten in place";
  EXPECT_TRUE(prompter.messages.empty());
  // Temporary files are dot-named in the target's folder. After the replacement, no name starting
  // with a dot may remain.
  for (const auto& entry : fs::directory_iterator(dir.path()))
    EXPECT_NE(entry.path().filename().string().front(), '.') << "no temporary file left";
}

TEST_F(FileCommandsTest, SaveAsFailingPartWayLeavesTheOldTarget) {
  const std::string target = dir.file("set.pce");
  writeFile(target, kExampleSet);
  answer({target});
  // The limit makes writing the new target fail part way. The old target must still hold its full
  // earlier content, not a truncated mix.
  const int outcome = test::runWithFileSizeLimit(40, [&] {
    const FileCommandResult result = commands.saveImprintFileAs(set, exportPath);
    return result == FileCommandResult::Refused && onlySaveErrorShown() ? 0 : 1;
  });
  EXPECT_EQ(outcome, 0);
  EXPECT_EQ(readFile(target), kExampleSet);
}

// The working copy is refused whether it is named exactly, without extension, with a doubled
// slash, with dot or dot-dot, or through a symlink or hard link. So the check must match the file
// itself, not the spelling.
TEST_F(FileCommandsTest, SaveAsRefusesTheWorkingCopyUnderAnySpelling) {
  fs::create_directory(dir.file("sub"));
  fs::create_symlink(copyPath, dir.file("link.pce"));
  fs::create_hard_link(copyPath, dir.file("hard.pce"));
  const std::string spellings[] = {
      copyPath,
      dir.file("lines"),
      dir.path() + "//lines.pce",
      dir.path() + "/./lines.pce",
      dir.path() + "/sub/../lines.pce",
      dir.file("link.pce"),
      dir.file("hard.pce"),
  };
  const FileState before = stateOf(copyPath);
  for (const std::string& spelling : spellings) {
    prompter.messages.clear();
    answer({spelling});
    EXPECT_EQ(commands.saveImprintFileAs(set, exportPath), FileCommandResult::Refused) << spelling;
    // The message names the target as chosen, except for the name without extension. For that one,
    // the name gets .pce appended and so equals copyPath.
    const std::string target = spelling == dir.file("lines") ? copyPath : spelling;
    const std::vector<std::string> expected = {"Die Datei " + target +
                                               " konnte nicht erstellt werden."};
    EXPECT_EQ(messageTexts(), expected);
    expectUntouched(copyPath, before);
  }

  // A relative answer is resolved against the current directory. The directory is restored before
  // any check, so later tests run from where they started.
  const fs::path cwd = fs::current_path();
  fs::current_path(dir.file("sub"));
  answer({"../lines.pce"});
  const FileCommandResult relative = commands.saveImprintFileAs(set, exportPath);
  fs::current_path(cwd);
  EXPECT_EQ(relative, FileCommandResult::Refused);
  expectUntouched(copyPath, before);
}

// With the copy deleted there is no file to match. The refusal must come from the normalised
// folder and name, even through ../ and without the extension.
TEST_F(FileCommandsTest, SaveAsRecognisesAMissingWorkingCopyByItsFolderAndName) {
  fs::remove(copyPath);
  fs::create_directory(dir.file("sub"));
  answer({dir.path() + "/sub/../lines"});
  EXPECT_EQ(commands.saveImprintFileAs(set, exportPath), FileCommandResult::Refused);
  EXPECT_EQ(prompter.messages.size(), 1u);
  EXPECT_FALSE(fs::exists(copyPath));
}

// A file whose first line is not the header and a read-only imprint file are both refused without
// any change. Each gets its own message and no second dialog, so two calls show two dialogs.
TEST_F(FileCommandsTest, SaveAsNeverOverwritesWhatItMustNot) {
  const std::string notes = dir.file("notes.pce");
  writeFile(notes, "first line is not the header\r\n");
  const std::string readOnly = dir.file("read-only.pce");
  writeFile(readOnly, kExampleSet);
  ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
  const FileState notesBefore = stateOf(notes);
  const FileState readOnlyBefore = stateOf(readOnly);

  answer({notes});
  EXPECT_EQ(commands.saveImprintFileAs(set, exportPath), FileCommandResult::Refused);
  answer({readOnly});
  EXPECT_EQ(commands.saveImprintFileAs(set, exportPath), FileCommandResult::Refused);
  const std::vector<std::string> expected = {
      "Ung\xFC"
      "ltig Marquetto Datei",
      "Die Datei hat nur Leserechte!\n(\"" + readOnly + "\")"};
  EXPECT_EQ(messageTexts(), expected);
  EXPECT_EQ(prompter.dialogs.size(), 2u);
  expectUntouched(notes, notesBefore);
  expectUntouched(readOnly, readOnlyBefore);
}

TEST_F(FileCommandsTest, SaveAsShowsTheDialogAgainForATargetThatCannotBeCreated) {
  fs::create_directory(dir.file("folder.pce"));
  // The directory named folder.pce is refused without a message, and the dialog reopens at it. The
  // second answer succeeds, with its missing folders created. A further call with nothing queued
  // is Cancelled.
  answer({dir.file("folder.pce"), dir.file("missing/deeper/set.pce")});
  EXPECT_EQ(commands.saveImprintFileAs(set, exportPath), FileCommandResult::Done);
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(prompter.dialogs.size(), 2u);
  EXPECT_EQ(prompter.dialogs[1].fileName, dir.file("folder.pce"));
  EXPECT_EQ(readFile(dir.file("missing/deeper/set.pce")), kCopyWithImprint3)
      << "missing folders are created";

  EXPECT_EQ(commands.saveImprintFileAs(set, exportPath), FileCommandResult::Cancelled);
}

}  // namespace
}  // namespace k36
