// The hourglass while the window waits for the stamp: the thread handles no
// messages meanwhile, so nothing sets the cursor back before the wait ends.
#pragma once

#include <windows.h>

namespace k36::winui {

class WaitCursor {
 public:
  WaitCursor() : m_before(::SetCursor(::LoadCursorW(nullptr, IDC_WAIT))) {}
  ~WaitCursor() { ::SetCursor(m_before); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  HCURSOR m_before;
};

}  // namespace k36::winui
