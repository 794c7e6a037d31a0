// The yardstick for the Windows start-up benchmark: an empty dialog of the
// main window's size and frame, from a template built in memory, reporting
// its first paint as the program does and then closing.
#include <windows.h>

#include <optional>
#include <vector>

#include "shared/main_window_layout.h"
#include "winui/dialog_template.h"
#include "winui/owned_handles.h"
#include "winui/start_measurement.h"

namespace {

INT_PTR CALLBACK procedure(HWND, UINT message, WPARAM, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_CLOSE:
      ::PostQuitMessage(0);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

// Started by k36_win_start_bench, which names the event in the environment.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace k36::winui;
  const std::optional<StartMeasurement> measurement = StartMeasurement::fromEnvironment();
  if (!measurement) return 2;
  const DialogFrame frame{L"K36 Vodex easy",
                          WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_CENTER,
                          {0, 0, k36::kMainWindowWidth, k36::kMainWindowHeight}};
  const std::vector<DWORD> layout = buildDialogTemplate(frame, {});
  const OwnedWindow dialog(::CreateDialogIndirectParamW(
      ::GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(layout.data()), nullptr,
      procedure, 0));
  if (!dialog) return 1;
  measurement->watch(dialog.get());
  ::ShowWindow(dialog.get(), SW_SHOWNORMAL);
  MSG message{};
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (::IsDialogMessageW(dialog.get(), &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return 0;
}
