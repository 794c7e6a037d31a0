// Preparing the user's files and judging them after a kill.
#include "user_data.h"

#include <filesystem>
#include <set>

#include "platform/file_access.h"
#include "storage/save_load.h"
#include "storage/settings_file.h"
#include "versions.h"

namespace k36::crash {
namespace {

// Kept by every save of the seven values.
constexpr std::string_view kPortValues = "FTDI USB=0\nCom Port=/dev/ttyUSB1\n";

// A file that cannot be read yields a marker text instead of an error, so it matches neither
// version and is reported as a loss with the marker as its content.
std::string contentOf(const std::string& path) {
  std::string content;
  if (platform::readFile(path, content) != platform::ReadResult::Ok) return "(unreadable)";
  return content;
}

// The header line comes first, then the eight section lines, each ended by CR LF; version 0 or 1
// picks the records of imprint 2.
std::string imprintFileText(int version) {
  std::string text = std::string(kHeaderLine) + "\r\n";
  for (const std::string& line : sectionLines(imprintVersions()[version])) text += line + "\r\n";
  return text;
}

// The folders come first so each replaceFile has a place to write; the && chain stops at the first
// failed replace and leaves the later files unwritten.
bool writeVersionZero(const UserFiles& files, const ExpectedFiles& expected) {
  SaveLoad::createFolders(files.workingCopy);
  SaveLoad::createFolders(files.settings);
  SaveLoad::createFolders(files.target);
  return platform::replaceFile(files.workingCopy, expected.imprintFile[0]) &&
         platform::replaceFile(files.target, expected.imprintFile[0]) &&
         platform::replaceFile(files.settings, expected.settingsFile[0]);
}

// This is an exact byte comparison that returns 0 or 1, or -1 when the content equals neither
// version.
int versionHeld(const std::string& content, const std::array<std::string, 2>& versions) {
  for (int version = 0; version < 2; ++version)
    if (content == versions[version]) return version;
  return -1;
}

void checkImprintFile(const std::string& name, const std::string& path,
                      const ExpectedFiles& expected, std::vector<std::string>& losses) {
  // A file that holds neither version still goes through the load check, so one file can add
  // several lines.
  if (versionHeld(contentOf(path), expected.imprintFile) < 0)
    losses.push_back(name + " holds neither version:\n" + contentOf(path));
  ScriptedPrompter prompter(path);
  const StringTable strings = StringTable::german();
  Preview preview(strings);
  ImprintSet set(preview, strings);
  WorkingCopy copy(path, prompter, strings);
  // The copy is made not writable before any imprint is loaded from it.
  copy.setWritable(false);
  for (int imprint = 1; imprint <= kImprintCount; ++imprint)
    if (!copy.loadImprint(set, imprint))
      losses.push_back(name + ": imprint " + std::to_string(displayNumber(imprint)) +
                       " does not load");
}

void checkSettings(const UserFiles& files, const ExpectedFiles& expected,
                   std::vector<std::string>& losses) {
  const std::string content = contentOf(files.settings);
  // The matched index also picks the ProgramSettings to compare with, so the values read must be
  // those of the same version the bytes matched.
  const int version = versionHeld(content, expected.settingsFile);
  if (version < 0) {
    losses.push_back("the settings file holds neither version:\n" + content);
    return;
  }
  SettingsFile store(files.settings);
  ProgramSettings read;
  // A loss is reported when the read chain is not Complete or when any saved value differs.
  if (loadProgramSettings(store, files.workingCopy, read) != SettingsChain::Complete ||
      !sameSavedValues(read, settingsVersions()[version]))
    losses.push_back("the settings do not read back whole");
}

}  // namespace

std::optional<ExpectedFiles> prepareUserData(const UserFiles& files, Workload& workload) {
  // Both settings entries start as the port values alone, and the first loop replaces them with
  // the program's own bytes.
  ExpectedFiles expected{{imprintFileText(0), imprintFileText(1)},
                         {std::string(kPortValues), std::string(kPortValues)}};
  if (!writeVersionZero(files, expected)) return std::nullopt;
  // Round 0 writes version 1 over version 0, round 1 version 0 over version 1.
  for (unsigned round : {0u, 1u}) {
    workload.saveSettings(round);
    // Round 0 writes version 1, so its bytes go to settingsFile[1]; round 1 then fills
    // settingsFile[0].
    expected.settingsFile[versionOfRound(round)] = contentOf(files.settings);
  }
  // Each operation once in each direction must leave every file whole.
  for (unsigned round : {0u, 1u, 0u, 1u}) {
    workload.saveSettings(round);
    workload.storeImprint(round);
    workload.saveAs(round);
    if (!findLosses(files, expected).empty()) return std::nullopt;
  }
  // Any message means an operation failed; the files are then put back at version 0 for the first
  // kill.
  if (workload.messages() != 0 || !writeVersionZero(files, expected)) return std::nullopt;
  return expected;
}

void restoreVersionZero(const UserFiles& files, const ExpectedFiles& expected) {
  writeVersionZero(files, expected);
}

std::vector<std::string> findLosses(const UserFiles& files, const ExpectedFiles& expected) {
  std::vector<std::string> losses;
  checkImprintFile("the working copy", files.workingCopy, expected, losses);
  checkImprintFile("the Save As target", files.target, expected, losses);
  checkSettings(files, expected, losses);
  return losses;
}

LeftTemporaries countLeftTemporaries(const UserFiles& files) {
  namespace fs = std::filesystem;
  // A folder the iterator cannot open sets ec and yields no entries, so it counts zero.
  const auto countIn = [](const fs::path& folder) {
    int count = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
      const std::string name = entry.path().filename().string();
      // Only hidden names that contain ".tmp-" count.
      if (name.front() == '.' && name.find(".tmp-") != std::string::npos) ++count;
    }
    return count;
  };
  // A set, so a folder shared by the working copy and the settings is counted once.
  std::set<fs::path> programFolders;
  for (const std::string& file : {files.workingCopy, files.settings})
    programFolders.insert(fs::path(file).parent_path());
  LeftTemporaries left;
  for (const fs::path& folder : programFolders) left.programFolders += countIn(folder);
  left.targetFolder = countIn(fs::path(files.target).parent_path());
  return left;
}

}  // namespace k36::crash
