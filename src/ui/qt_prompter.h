// The core's prompter as real message boxes and file dialogs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "language/language_module.h"
#include "shared/prompter.h"

class QWidget;

namespace k36::ui {

// Texts arrive in Windows-1252 and are shown in Unicode; chosen paths go back
// as the file system's own bytes. The parent and the module must outlive it.
class QtPrompter : public Prompter {
 public:
  QtPrompter(QWidget* parent, const LanguageModule& module);

  // A modal box with the kind's icon and an OK button.
  void message(MessageKind kind, std::string_view text, std::string_view title) override;
  std::optional<std::string> chooseOpenFile(const FileDialogRequest& request) override;
  // Saves without asking before replacing a file, as the save command expects.
  std::optional<std::string> chooseSaveFile(const FileDialogRequest& request) override;

 private:
  std::optional<std::string> chooseFile(const FileDialogRequest& request, bool save);

  QWidget* m_parent;
  const LanguageModule& m_module;
};

}  // namespace k36::ui
