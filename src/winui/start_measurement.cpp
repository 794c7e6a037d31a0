// Telling the start-up benchmark when a window has first painted.
#include "winui/start_measurement.h"

#include <commctrl.h>

#include <string>
#include <utility>

namespace k36::winui {
namespace {

constexpr UINT_PTR kWatchId = 1;

LRESULT CALLBACK afterFirstPaint(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR event) {
  const LRESULT result = ::DefSubclassProc(window, message, wParam, lParam);
  if (message != WM_PAINT) return result;
  ::RemoveWindowSubclass(window, afterFirstPaint, kWatchId);
  // The controls paint after their window: they do it now, so the signal
  // means the whole window shows.
  ::RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  ::GdiFlush();
  ::SetEvent(reinterpret_cast<HANDLE>(event));
  ::PostMessageW(window, WM_CLOSE, 0, 0);
  return result;
}

}  // namespace

std::optional<StartMeasurement> StartMeasurement::fromEnvironment() {
  const DWORD length = ::GetEnvironmentVariableW(kVariable, nullptr, 0);
  if (length == 0) return std::nullopt;
  std::wstring name(length, L'\0');
  name.resize(::GetEnvironmentVariableW(kVariable, name.data(), length));
  platform::UniqueHandle event(::OpenEventW(EVENT_MODIFY_STATE, FALSE, name.c_str()));
  if (!event.valid()) return std::nullopt;
  return StartMeasurement(std::move(event));
}

StartMeasurement::StartMeasurement(platform::UniqueHandle event) : m_event(std::move(event)) {}

void StartMeasurement::watch(HWND window) const {
  ::SetWindowSubclass(window, afterFirstPaint, kWatchId,
                      reinterpret_cast<DWORD_PTR>(m_event.get()));
}

}  // namespace k36::winui
