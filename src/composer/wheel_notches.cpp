// Summing the wheel's turns into notches.
#include "composer/wheel_notches.h"

namespace k36 {

int WheelNotches::turn(int verticalDelta) {
  const bool reversed = (verticalDelta > 0 && m_sum < 0) || (verticalDelta < 0 && m_sum > 0);
  if (reversed) m_sum = 0;
  // Widened, so that no delta a device reports can overflow the sum.
  const long long sum = static_cast<long long>(m_sum) + verticalDelta;
  const long long notches = sum / kNotch;  // towards zero: the part left over keeps its sign
  m_sum = static_cast<int>(sum - notches * kNotch);
  return static_cast<int>(notches);
}

}  // namespace k36
