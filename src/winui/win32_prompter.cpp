// Message boxes and file dialogs for the core.
#include "winui/win32_prompter.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "platform/win32_text.h"
#include "shared/caption_ids.h"

namespace k36::winui {
namespace {

// Enough for any path the file dialogs hand back.
constexpr DWORD kPathCharacters = 32768;

// Returns 0 for any other value, and MB_OK alone then shows a box with no icon.
UINT iconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Error:
      return MB_ICONERROR;
    case MessageKind::Warning:
      return MB_ICONWARNING;
    case MessageKind::Information:
      return MB_ICONINFORMATION;
  }
  return 0;
}

// The box's OK button in the module's language: the system's box names it
// in the system's, so its caption is set as the box appears.
thread_local HHOOK t_boxHook = nullptr;
// Kept per thread, so a box shown on another thread never picks up this thread's caption.
thread_local const wchar_t* t_okCaption = nullptr;

LRESULT CALLBACK renameOkButton(int code, WPARAM wParam, LPARAM lParam) {
  // HCBT_ACTIVATE comes when the box is activated, with the box's handle in wParam; the caption is
  // cleared after the first rename so later activations leave the button alone. An empty caption
  // keeps the system's word.
  if (code == HCBT_ACTIVATE && t_okCaption != nullptr && *t_okCaption != L'\0') {
    ::SetDlgItemTextW(reinterpret_cast<HWND>(wParam), IDOK, t_okCaption);
    t_okCaption = nullptr;
  }
  // Passes every event on to any other hooks, whether or not it renamed the button.
  return ::CallNextHookEx(t_boxHook, code, wParam, lParam);
}

// The default extension goes without its dot.
std::wstring extensionOf(const std::string& extension) {
  std::wstring wide = platform::widenUtf8(extension);
  // Strips all leading dots: ".pce" and "..pce" both give "pce"; a text made only of dots gives
  // npos, and the erase then empties it.
  wide.erase(0, wide.find_first_not_of(L'.'));
  return wide;
}

}  // namespace

std::wstring systemFilter(std::string_view filter) {
  std::wstring wide = platform::widenCp1252(filter);
  // "Imprint sets|*.pce|" becomes "Imprint sets", zero, "*.pce", zero; the pushed zero then ends
  // the list with two zeros.
  std::replace(wide.begin(), wide.end(), L'|', L'\0');
  wide.push_back(L'\0');
  return wide;
}

void Win32Prompter::message(MessageKind kind, std::string_view text, std::string_view title) {
  // ok must live until MessageBoxW returns, because t_okCaption points into it.
  const std::wstring ok = m_module.caption(kCapAboutOk.dialog, kCapAboutOk.control);
  t_okCaption = ok.c_str();
  // Hooks only this thread; if hooking fails, the box still appears, only with the system's OK
  // caption.
  t_boxHook = ::SetWindowsHookExW(WH_CBT, renameOkButton, nullptr, ::GetCurrentThreadId());
  ::MessageBoxW(m_owner, platform::widenCp1252(text).c_str(), platform::widenCp1252(title).c_str(),
                MB_OK | iconOf(kind));
  // Both are cleared so that no later event or box on this thread can see a stale hook or a
  // pointer into ok.
  if (t_boxHook != nullptr) ::UnhookWindowsHookEx(t_boxHook);
  t_boxHook = nullptr;
  t_okCaption = nullptr;
}

std::optional<std::string> Win32Prompter::chooseOpenFile(const FileDialogRequest& request) {
  return chooseFile(request, false);
}

std::optional<std::string> Win32Prompter::chooseSaveFile(const FileDialogRequest& request) {
  return chooseFile(request, true);
}

std::optional<std::string> Win32Prompter::chooseFile(const FileDialogRequest& request, bool save) {
  std::vector<wchar_t> path(kPathCharacters, L'\0');
  const std::wstring start = platform::widenUtf8(request.fileName);
  // The start name is cut to leave room for at least one terminating zero in path.
  std::copy_n(start.begin(), std::min<std::size_t>(start.size(), kPathCharacters - 1),
              path.begin());
  const std::wstring title = platform::widenCp1252(request.title);
  const std::wstring filter = systemFilter(request.filter);
  const std::wstring extension = extensionOf(request.defaultExtension);
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = m_owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = kPathCharacters;
  // A null title makes the dialog use the system's own title; a null extension adds none to a
  // typed name.
  dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
  dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  // The core asks itself before it replaces a file.
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR |
                 (request.mustExist ? OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST : 0);
  const BOOL chosen = save ? ::GetSaveFileNameW(&dialog) : ::GetOpenFileNameW(&dialog);
  // False when the user cancels or the dialog fails; both give nothing.
  if (!chosen) return std::nullopt;
  // On success the dialog has written the chosen path, zero-terminated, into path.
  return platform::narrowUtf8(path.data());
}

}  // namespace k36::winui
