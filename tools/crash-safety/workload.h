// The three operations a child process repeats until it is killed, each
// writing the other version of its data than the round before.
#pragma once

#include <optional>
#include <string>

#include "model/imprint_set.h"
#include "model/preview.h"
#include "model/string_table.h"
#include "shared/prompter.h"
#include "storage/working_copy.h"

namespace k36::crash {

// Where the program keeps the user's files, found the way it finds them,
// and the file Save As writes to.
struct UserFiles {
  std::string workingCopy;
  std::string settings;
  std::string target;
};

UserFiles locateUserFiles(const std::string& home);

// Round n writes version (n + 1) % 2, so after an even number of rounds
// every file is back at version 0.
int versionOfRound(unsigned round);

// Answers every save dialog with the target and counts the messages, which
// only a failed operation shows.
class ScriptedPrompter : public Prompter {
 public:
  explicit ScriptedPrompter(std::string target) : m_target(std::move(target)) {}
  void message(MessageKind, std::string_view, std::string_view) override { ++m_messages; }
  std::optional<std::string> chooseOpenFile(const FileDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<std::string> chooseSaveFile(const FileDialogRequest&) override { return m_target; }
  int messages() const { return m_messages; }

 private:
  std::string m_target;
  int m_messages = 0;
};

class Workload {
 public:
  explicit Workload(const UserFiles& files);

  // WorkingCopy::storeImprint of imprint 2.
  void storeImprint(unsigned round);
  // saveProgramSettings of all seven values.
  void saveSettings(unsigned round);
  // The working copy rewritten in the round's version, then Save As onto
  // the existing target.
  void saveAs(unsigned round);

  int messages() const { return m_prompter.messages(); }

 private:
  UserFiles m_files;
  StringTable m_strings = StringTable::german();
  Preview m_preview{m_strings};
  ScriptedPrompter m_prompter;
  WorkingCopy m_copy;
  ImprintSet m_set{m_preview, m_strings};
};

}  // namespace k36::crash
