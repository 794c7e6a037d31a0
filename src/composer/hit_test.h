// What lies under a point of the main window's client area, found in the
// layout table: the hit test both front ends share.
#pragma once

#include <optional>

#include "composer/pointer_place.h"

namespace k36 {

// A point in dialog units from the client area's top left corner; a front end
// converts its pixels with the same units it lays the window out in.
struct DialogPoint {
  double x = 0;
  double y = 0;
};

// The control under the point (the one made last where two overlap; a control
// made hidden counts as absent), the line zone (strictly inside the rectangle
// from a line's first slot to its last) and whether the point lies in the
// trash zone, the trash with its margins, edges included. Outside the client
// area the target is Nowhere; zone and trash are still found.
PointerPlace placeAt(DialogPoint point);

// The slot a control of the grid shows, or nothing for another control.
std::optional<SlotRef> slotShownBy(int control);

}  // namespace k36
