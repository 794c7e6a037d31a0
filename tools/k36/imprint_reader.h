// An imprint file read as the window reads its working copy, one imprint at
// a time, never written to.
#pragma once

#include <optional>
#include <string>

#include "model/imprint_set.h"
#include "model/preview.h"
#include "model/string_table.h"
#include "shared/prompter.h"
#include "storage/working_copy.h"

namespace k36::cli {

// The tool never asks: a damaged imprint is reported in its output instead.
class SilentPrompter : public Prompter {
 public:
  void message(MessageKind, std::string_view, std::string_view) override {}
  std::optional<std::string> chooseOpenFile(const FileDialogRequest&) override { return {}; }
  std::optional<std::string> chooseSaveFile(const FileDialogRequest&) override { return {}; }
};

class ImprintReader {
 public:
  explicit ImprintReader(const std::string& path) : m_copy(path, m_prompter, m_strings) {}
  // Loads imprint 1..4; false when it is damaged.
  bool load(int imprint) { return m_copy.loadImprint(m_set, imprint); }
  const ImprintSet& set() const { return m_set; }
  int blockCount(Line line) const { return m_preview.blockCount(line); }

 private:
  StringTable m_strings = StringTable::german();
  Preview m_preview{m_strings};
  ImprintSet m_set{m_preview, m_strings};
  SilentPrompter m_prompter;
  WorkingCopy m_copy;
};

}  // namespace k36::cli
