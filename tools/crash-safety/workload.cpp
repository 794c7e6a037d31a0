// The operations under test, driven the way the main window drives them.
#include "workload.h"

#include "platform/user_folders.h"
#include "storage/file_commands.h"
#include "storage/file_locations.h"
#include "storage/save_load.h"
#include "storage/settings_file.h"
#include "versions.h"

namespace k36::crash {

UserFiles locateUserFiles(const std::string& home) {
  platform::SystemUserFolders folders;
  // The working copy and settings paths come from the same lookups the program uses; the Save As
  // target is a fixed file below home.
  return {locateWorkingCopy(folders), settingsFilePath(folders), home + "/stempel/ziel.pce"};
}

int versionOfRound(unsigned round) {
  // Round 0 gives 1 and round 1 gives 0.
  return static_cast<int>((round + 1) % 2);
}

Workload::Workload(const UserFiles& files)
    : m_files(files), m_prompter(files.target), m_copy(files.workingCopy, m_prompter, m_strings) {
  m_copy.setWritable(true);
}

void Workload::storeImprint(unsigned round) {
  const ImprintVersion& version = imprintVersions()[versionOfRound(round)];
  m_set.setCurrentImprint(std::to_string(kChangedImprint));
  m_set.decodeLine(Line::A, version.recordA);
  m_set.decodeLine(Line::B, version.recordB);
  // Marking the set as changed is the step that makes storeImprint write it.
  m_set.setUnchanged(false);
  m_copy.storeImprint(m_set);
}

void Workload::saveSettings(unsigned round) {
  SettingsFile store(m_files.settings);
  saveProgramSettings(store, settingsVersions()[versionOfRound(round)]);
}

void Workload::saveAs(unsigned round) {
  // The working copy is rewritten first, so Save As copies this round's version onto the target
  // that the prompter names.
  SaveLoad().writeImprintFile(m_files.workingCopy,
                              sectionLines(imprintVersions()[versionOfRound(round)]));
  m_set.setUnchanged(true);
  FileCommands commands(m_copy, m_prompter, m_strings);
  std::string exportPath;
  commands.saveImprintFileAs(m_set, exportPath);
}

}  // namespace k36::crash
