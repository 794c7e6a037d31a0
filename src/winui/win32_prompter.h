// Message boxes and the system's file dialogs for the core, in the language
// module's words.
#pragma once

#include <windows.h>

#include "shared/prompter.h"
#include "winui/resource_module.h"

namespace k36::winui {

class Win32Prompter final : public Prompter {
 public:
  // The module must outlive the prompter.
  explicit Win32Prompter(const ResourceModule& module) : m_module(module) {}

  // The window the boxes and dialogs belong to; none before it exists.
  void setOwner(HWND owner) { m_owner = owner; }

  void message(MessageKind kind, std::string_view text, std::string_view title) override;
  std::optional<std::string> chooseOpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> chooseSaveFile(const FileDialogRequest& request) override;

 private:
  std::optional<std::string> chooseFile(const FileDialogRequest& request, bool save);

  const ResourceModule& m_module;
  HWND m_owner = nullptr;
};

// A file dialog's filter "Imprint sets|*.pce|" as the system's dialogs take
// it: the parts separated and the whole ended by zeros.
std::wstring systemFilter(std::string_view filter);

}  // namespace k36::winui
