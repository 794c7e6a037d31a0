// The hook the start-up benchmark uses: with K36_START_MEASUREMENT_EVENT naming
// an event, the program signals it when the splash has painted for the first
// time, ends the splash there instead of after its two seconds, signals it
// again when the main window has painted for the first time, and closes the
// window as the close box would. Without the variable nothing changes.
#pragma once

#include <windows.h>

#include <optional>

#include "platform/unique_handle.h"

namespace k36::winui {

class StartMeasurement {
 public:
  static constexpr const wchar_t* kVariable = L"K36_START_MEASUREMENT_EVENT";

  // Nothing when the variable is unset or names no event that can be opened.
  static std::optional<StartMeasurement> fromEnvironment();

  // Once the window and every control on it have painted for the first time:
  // signals the event, then posts the window WM_CLOSE. The measurement must
  // outlive the window's first paint.
  void watch(HWND window) const;

 private:
  explicit StartMeasurement(platform::UniqueHandle event);

  platform::UniqueHandle m_event;
};

}  // namespace k36::winui
