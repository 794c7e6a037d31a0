// The Windows window program's entry point: command line, language module,
// splash, then the main window over one session.
#include <windows.h>

#include <commctrl.h>

#include "language/language_choice.h"
#include "platform/command_line.h"
#include "platform/single_instance.h"
#include "platform/user_folders.h"
#include "platform/win32_text.h"
#include "session/session.h"
#include "winui/main_frame.h"
#include "winui/resource_module.h"
#include "winui/splash.h"
#include "winui/start_arguments.h"
#include "winui/start_measurement.h"
#include "winui/win32_prompter.h"

namespace k36::winui {
namespace {

// Kept apart from 1, which covers a missing module or a window that could not be made.
constexpr int kExitUsage = 2;

std::wstring programFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    // A result that fills the buffer may be truncated, so the buffer doubles (260, 520, …) until
    // the path fits.
    const DWORD length =
        ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  // Everything before the last backslash: the executable's folder without a trailing separator.
  return path.substr(0, path.find_last_of(L'\\'));
}

int runWindow(const ResourceModule& module, const StartArguments& start,
              const StartMeasurement* measurement) {
  Win32Prompter prompter(module);
  platform::SystemUserFolders folders;
  Session session(folders, platform::runtimeFolder(), prompter, module.strings());
  // A session that does not open ends the program with status 0, without an error message.
  if (!session.open()) return 0;
  MainFrame frame(module, session, prompter);
  if (!frame.create()) return 1;
  // The owner is set only once the window exists, so prompts from then on sit over it.
  prompter.setOwner(frame.window());
  if (measurement != nullptr) measurement->watch(frame.window());
  if (!start.file.empty()) {
    // Its messages, if any, belong over the window.
    ::ShowWindow(frame.window(), SW_SHOWNORMAL);
    frame.openNamedFile(start.file);
  }
  return frame.run();
}

int run() {
  ArgumentError error;
  const std::optional<StartArguments> start =
      readStartArguments(platform::commandLineArguments(0, nullptr), error);
  if (!start) {
    ::MessageBoxW(nullptr, platform::widenUtf8(error.text).c_str(), L"k36-vodex-easy",
                  MB_OK | MB_ICONERROR);
    return kExitUsage;
  }
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), 0xFF};
  ::InitCommonControlsEx(&controls);
  // Only the program's folder is searched, in the order made from the command line's language and
  // then the user's interface languages.
  const std::optional<ResourceModule> module = ResourceModule::loadPreferred(
      {programFolder()}, moduleOrder(start->language, userUiLanguages()));
  if (!module) {
    // No owner, the system's own title, no icon.
    ::MessageBoxW(nullptr, platform::widenUtf8(kNoModuleText).c_str(), nullptr, MB_OK);
    return 1;
  }
  const std::optional<StartMeasurement> measurement = StartMeasurement::fromEnvironment();
  // A null pointer tells the splash and the window that nothing is measured.
  const StartMeasurement* measured = measurement ? &*measurement : nullptr;
  showSplash(*module, measured);
  return runWindow(*module, *start, measured);
}

}  // namespace
}  // namespace k36::winui

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  return k36::winui::run();
}
