// The start-up benchmark's hook: found through the environment, it signals
// once the window and its controls have painted, then closes the window.
// Needs a display.
#include "winui/start_measurement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "winui/dialog_template.h"
#include "winui/owned_handles.h"

namespace k36::winui {
namespace {

// The control class registered in SetUp. Its window procedure notes whether it painted before the
// event was set.
constexpr const wchar_t* kPaintedClass = L"K36StartMeasurementTestControl";
constexpr int kControl = 100;
// Ten seconds for the window to be painted and closed before the test gives up.
constexpr DWORD kPaintLimitMs = 10'000;

// Written by both window procedures while messages are pumped, and read by the test after the
// loop. g_seen points at the running test's instance and is cleared in TearDown.
struct Seen {
  HANDLE event = nullptr;
  bool controlPainted = false;
  bool closed = false;
  bool signalledBeforeClose = false;
  bool controlPaintedBeforeSignal = false;
};
Seen* g_seen = nullptr;

// A zero timeout polls the event without blocking the paint. A paint counts only while the event
// is still unset.
LRESULT CALLBACK paintedControl(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT && g_seen != nullptr) {
    // Not signalled yet: the hook must wait for this paint.
    if (::WaitForSingleObject(g_seen->event, 0) == WAIT_TIMEOUT) g_seen->controlPainted = true;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

// Runs on WM_CLOSE, which the hook sends after signalling, and records what held at that moment.
// Returning TRUE marks the close as handled, so the dialog stays until OwnedWindow ends it.
INT_PTR CALLBACK recordingProcedure(HWND, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message != WM_CLOSE) return FALSE;
  g_seen->closed = true;
  g_seen->controlPaintedBeforeSignal = g_seen->controlPainted;
  g_seen->signalledBeforeClose = ::WaitForSingleObject(g_seen->event, 0) == WAIT_OBJECT_0;
  return TRUE;
}

class StartMeasurementTest : public ::testing::Test {
 protected:
  // Registers the class before each test; a repeated registration of the same name fails, and the
  // result is ignored.
  void SetUp() override {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = paintedControl;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kPaintedClass;
    ::RegisterClassExW(&windowClass);
  }
  // Clears the variable so the next test starts without a hook, and clears g_seen so a late
  // message cannot write into a finished test's Seen.
  void TearDown() override {
    ::SetEnvironmentVariableW(StartMeasurement::kVariable, nullptr);
    g_seen = nullptr;
  }
};

// fromEnvironment returns empty both without the variable and when the variable names an event
// that does not exist.
TEST_F(StartMeasurementTest, IsThereOnlyWhenTheVariableNamesAnEvent) {
  EXPECT_FALSE(StartMeasurement::fromEnvironment()) << "no variable";
  ::SetEnvironmentVariableW(StartMeasurement::kVariable, L"Local\\k36-no-such-event");
  EXPECT_FALSE(StartMeasurement::fromEnvironment()) << "no such event";
}

TEST_F(StartMeasurementTest, SignalsWhenTheWholeWindowHasPaintedThenClosesIt) {
  // The process id in the name keeps test processes that run side by side from sharing one event.
  const std::wstring name =
      L"Local\\k36-start-measurement-test-" + std::to_wstring(::GetCurrentProcessId());
  // An auto-reset event that starts unsignalled; it must exist before fromEnvironment opens it by
  // name.
  const platform::UniqueHandle event(::CreateEventW(nullptr, FALSE, FALSE, name.c_str()));
  ASSERT_TRUE(event.valid());
  ::SetEnvironmentVariableW(StartMeasurement::kVariable, name.c_str());
  const std::optional<StartMeasurement> measurement = StartMeasurement::fromEnvironment();
  ASSERT_TRUE(measurement);
  Seen seen;
  seen.event = event.get();
  g_seen = &seen;

  const DialogFrame frame{L"t", WS_POPUP | WS_CAPTION, {0, 0, 100, 60}};
  // One control of the painted class, id 100, inside a 100 by 60 dialog-unit frame. It must paint
  // before the hook may signal.
  const std::vector<DialogItem> items{{kPaintedClass, L"", 0, kControl, {10, 10, 40, 20}}};
  const std::vector<DWORD> layout = buildDialogTemplate(frame, items);
  const OwnedWindow dialog(::CreateDialogIndirectParamW(
      ::GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(layout.data()), nullptr,
      recordingProcedure, 0));
  ASSERT_TRUE(dialog) << "error " << ::GetLastError() << " (1400: no X display for wine)";
  // The hook is attached before the window is shown, so it sees the first paint.
  measurement->watch(dialog.get());
  ::ShowWindow(dialog.get(), SW_SHOWNORMAL);

  const ULONGLONG limit = ::GetTickCount64() + kPaintLimitMs;
  MSG message{};
  // Pumps messages until the dialog procedure sees WM_CLOSE or the deadline passes. When the queue
  // is empty, the thread waits up to 50 ms for new input instead of spinning.
  while (!seen.closed && ::GetTickCount64() < limit) {
    if (!::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
      continue;
    }
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  ASSERT_TRUE(seen.closed) << "the window was not closed after its first paint";
  EXPECT_TRUE(seen.signalledBeforeClose);
  // The control had painted before the event was set, so the signal waited for the whole window.
  EXPECT_TRUE(seen.controlPaintedBeforeSignal);
}

}  // namespace
}  // namespace k36::winui
