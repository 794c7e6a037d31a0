// The minute comparison of the refresh timer.
#include "composer/minute_ticker.h"

namespace k36 {

bool MinuteTicker::tick(int minute) {
  if (m_minute == minute) return false;
  m_minute = minute;
  return true;
}

}  // namespace k36
