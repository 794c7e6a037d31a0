// The mouse wheel's turns, summed into whole notches before the imprints move.
#pragma once

namespace k36 {

// A wheel reports a notch as 120 units; a touchpad or a fine wheel reports
// the same turn as many small parts, and a sideways swipe as none at all.
// Only a whole notch in one direction moves an imprint, so a swipe moves as
// far as a notched wheel turned as far would, and a change of direction
// starts the sum afresh.
class WheelNotches {
 public:
  static constexpr int kNotch = 120;

  // The whole notches completed by this vertical part of a turn: positive
  // away from the user, negative towards the user, 0 for none yet.
  int turn(int verticalDelta);

 private:
  int m_sum = 0;
};

}  // namespace k36
