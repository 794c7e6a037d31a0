// The guard against a second copy when the runtime folder takes no lock: the
// lock file beside the working copy, and a read-only run when no lock at all
// can be had. Two copies of the program are two forked processes here.
#include "session/instance_guard.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "model/string_table.h"
#include "platform/other_process.h"
#include "session/session.h"
#include "shared/string_ids.h"
#include "storage/file_locations.h"
#include "support/fixed_folders.h"
#include "support/imprint_files.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"

namespace k36 {
namespace {

namespace fs = std::filesystem;
using test::kEmptySet;
using test::readFile;
using test::writeFile;

// What one copy of the program made of its start, told to the test.
enum Start : char { kWritable = 'W', kReadOnly = 'R', kTurnedAway = 'T', kFailed = 'F' };

class InstanceGuardTest : public ::testing::Test {
 protected:
  // A runtime folder that does not exist takes no lock file, even for root.
  std::unique_ptr<Session> makeSession(test::RecordingPrompter& shownTo) {
    return std::make_unique<Session>(folders, home.file("no-runtime-folder"), shownTo, strings);
  }

  std::string besideLock() const {
    return (fs::path(copyPath).parent_path() / platform::kInstanceLockFileName).string();
  }

  void placeWorkingCopy() {
    fs::create_directories(fs::path(copyPath).parent_path());
    writeFile(copyPath, kEmptySet);
  }

  // A lock file that cannot be made: its name leads into a missing folder.
  void spoilBesideLock() { fs::create_symlink(home.file("missing/folder/lock"), besideLock()); }

  // One copy of the program in this process: opens, tells how, waits until
  // go reads, then puts text on line A and closes, storing it if it may.
  Start runCopy(const char* text, int told, int go) {
    test::RecordingPrompter shown;
    std::unique_ptr<Session> copy = makeSession(shown);
    Start start = kFailed;
    if (copy->open())
      start = shown.messages.empty() ? kWritable : kReadOnly;
    else if (shown.messages.size() == 1 &&
             shown.messages[0].text == strings.text(kStrAlreadyRunning))
      start = kTurnedAway;
    char ignored = 0;
    if (::write(told, &start, 1) != 1 || ::read(go, &ignored, 1) < 0) return kFailed;
    if (!copy->isOpen()) return start;
    MoveJournal moves;
    copy->set().dropElement({ElementKind::Text, text, std::nullopt}, {Line::A, 1}, moves);
    return copy->close() ? start : kFailed;
  }

  // Starts two copies, each as its own process, the second once the first has
  // opened: both have opened (or been turned away) before either closes. The
  // openings do not overlap, since reading the working copy locks it for a
  // moment and a copy that meets that lock cannot read the file at all.
  std::string runTwoCopies() {
    int told[2];
    int go[2];
    if (::pipe(told) != 0 || ::pipe(go) != 0) return "no pipes";
    std::array<pid_t, 2> children{};
    const char* texts[] = {"\"ONE\"", "\"TWO\""};
    std::string starts(2, kFailed);
    for (int i = 0; i < 2; ++i) {
      children[i] = ::fork();
      if (children[i] == 0) {
        ::close(told[0]);
        ::close(go[1]);
        ::_exit(runCopy(texts[i], told[1], go[0]) == kFailed ? 1 : 0);
      }
      if (::read(told[0], &starts[i], 1) != 1) starts[i] = kFailed;
    }
    ::close(told[1]);
    ::close(go[0]);
    ::close(go[1]);  // both go on
    ::close(told[0]);
    for (const pid_t child : children) {
      int status = 0;
      EXPECT_EQ(::waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    return starts;
  }

  test::TempDir home;
  test::FixedFolders folders{home.file("data"), home.file("config")};
  std::string copyPath = locateWorkingCopy(folders);
  StringTable strings = StringTable::german();
  test::RecordingPrompter prompter;
};

TEST_F(InstanceGuardTest, WithoutARuntimeFolderTheLockBesideTheWorkingCopyGuards) {
  // A first run: the working copy's folder is made for the lock.
  std::unique_ptr<Session> first = makeSession(prompter);
  ASSERT_TRUE(first->open());
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_TRUE(fs::exists(besideLock()));
  EXPECT_FALSE(test::LockHolder(besideLock()).locked()) << "the first copy holds it";

  const std::unique_ptr<Session> second = makeSession(prompter);
  EXPECT_FALSE(second->open());
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Das Programm l\xE4uft bereits");

  MoveJournal moves;
  ASSERT_TRUE(
      first->set().dropElement({ElementKind::Text, "\"AB\"", std::nullopt}, {Line::A, 2}, moves));
  EXPECT_TRUE(first->close());
  EXPECT_NE(readFile(copyPath).find("[1A]#2#162#\"AB\"\r\n"), std::string::npos);
  EXPECT_TRUE(test::LockHolder(besideLock()).locked()) << "closing lets go of it";
}

TEST_F(InstanceGuardTest, WithNoLockAtAllTheRunSaysSoAndNeverWritesTheWorkingCopy) {
  placeWorkingCopy();
  spoilBesideLock();
  // Perhaps another copy's rewrite in progress: a run without a guard leaves it.
  const std::string rewrite = (fs::path(copyPath).parent_path() / ".lines.pce.tmp-Ab12Cd").string();
  writeFile(rewrite, "");
  std::unique_ptr<Session> session = makeSession(prompter);
  ASSERT_TRUE(session->open());
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].kind, MessageKind::Warning);
  EXPECT_EQ(prompter.messages[0].title, "Warnung");
  EXPECT_EQ(prompter.messages[0].text,
            "Das Programm kann einen zweiten Start nicht verhindern: Die Datei " + copyPath +
                " wird diesmal nur gelesen, \xC4nderungen werden nicht gespeichert.");

  MoveJournal moves;
  ASSERT_TRUE(
      session->set().dropElement({ElementKind::Text, "\"AB\"", std::nullopt}, {Line::A, 2}, moves));
  EXPECT_EQ(session->goToImprint(Direction::Next), NavigationResult::Moved);
  const std::string example = home.file("example.pce");
  writeFile(example, test::kExampleSet);
  EXPECT_TRUE(session->openNamedFile(example)) << "shows the copy's own imprint 1";
  EXPECT_TRUE(session->close());
  EXPECT_EQ(readFile(copyPath), kEmptySet);
  EXPECT_TRUE(fs::exists(rewrite));
  EXPECT_EQ(prompter.messages.size(), 1u);
}

TEST_F(InstanceGuardTest, WithNoLockAtAllAMissingWorkingCopyIsNotCreated) {
  fs::create_directories(fs::path(copyPath).parent_path());
  spoilBesideLock();
  std::unique_ptr<Session> session = makeSession(prompter);
  EXPECT_FALSE(session->open());
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_EQ(prompter.messages[1].text, "Die Datei " + copyPath + " konnte nicht erstellt werden.");
  EXPECT_FALSE(fs::exists(copyPath));
}

TEST_F(InstanceGuardTest, TwoCopiesWithoutARuntimeFolderNeverBothWriteTheWorkingCopy) {
  placeWorkingCopy();
  const std::string starts = runTwoCopies();
  ASSERT_TRUE(starts == "WT" || starts == "TW") << starts;
  const std::string copy = readFile(copyPath);
  const bool oneWrote = copy.find("[1A]#1#162#\"ONE\"") != std::string::npos;
  const bool twoWrote = copy.find("[1A]#1#162#\"TWO\"") != std::string::npos;
  EXPECT_NE(oneWrote, twoWrote) << copy;
}

TEST_F(InstanceGuardTest, TwoCopiesWithNoLockAtAllBothRunReadOnly) {
  placeWorkingCopy();
  spoilBesideLock();
  EXPECT_EQ(runTwoCopies(), "RR");
  EXPECT_EQ(readFile(copyPath), kEmptySet);
}

}  // namespace
}  // namespace k36
