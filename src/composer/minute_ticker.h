// The once-a-minute refresh: the window's one-second timer asks whether the
// lines must be rebuilt, passing the local time's minute.
#pragma once

#include <optional>

namespace k36 {

// Nothing is remembered at first, so the first tick rebuilds.
class MinuteTicker {
 public:
  // True when the minute (0 to 59) differs from the remembered one, which it
  // then replaces: the lines must be rebuilt in normal mode.
  bool tick(int minute);

 private:
  std::optional<int> m_minute;
};

}  // namespace k36
