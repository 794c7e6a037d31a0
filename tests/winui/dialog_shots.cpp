// Shows the four property dialogs of one language, one after the other, each
// until it is closed, for scripts/windows-screenshots to photograph as a
// person sees them:
//   k36_winui_dialog_shots.exe fr
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <optional>

#include "shared/string_ids.h"
#include "winui/module_paths.h"
#include "winui/property_dialogs.h"

namespace k36::winui {
namespace {

BOOL CALLBACK bringDialogForward(HWND window, LPARAM shown) {
  wchar_t name[16] = {};
  ::GetClassNameW(window, name, 16);
  if (!::IsWindowVisible(window) || lstrcmpW(name, L"#32770") != 0) return TRUE;
  ::SetForegroundWindow(window);
  ::SendMessageW(window, WM_NCACTIVATE, TRUE, 0);
  *reinterpret_cast<bool*>(shown) = true;
  return FALSE;
}

// Over the main window a dialog opens in front, as the window is, with the
// caption of the window in use. Here it is the program's first window, which
// wine shows with the caption of a window behind, even once it is in front.
void CALLBACK forward(HWND, UINT, UINT_PTR timer, DWORD) {
  bool shown = false;
  ::EnumThreadWindows(::GetCurrentThreadId(), bringDialogForward, reinterpret_cast<LPARAM>(&shown));
  if (shown) ::KillTimer(nullptr, timer);
}

std::optional<ResourceModule> moduleFor(const char* code) {
  for (const ModuleLanguage& language : kModuleLanguages)
    if (std::strcmp(language.code, code) == 0) return test::loadModule(language);
  return std::nullopt;
}

int run(const char* code) {
  const std::optional<ResourceModule> module = moduleFor(code);
  if (!module) {
    std::fprintf(stderr, "no module for %s\n", code);
    return 1;
  }
  Palette palette;
  for (const DialogRequest request :
       {DialogRequest{PropertyDialog::Text, kStrTitleText},
        DialogRequest{PropertyDialog::Time, kStrTitleTime},
        DialogRequest{PropertyDialog::Date, kStrTitleDate1},
        DialogRequest{PropertyDialog::Numbering, kStrTitleNumbering}}) {
    ::SetTimer(nullptr, 0, 20, forward);
    runPropertyDialog(nullptr, *module, request, palette);
  }
  return 0;
}

}  // namespace
}  // namespace k36::winui

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: k36_winui_dialog_shots LANGUAGE\n");
    return 2;
  }
  return k36::winui::run(argv[1]);
}
