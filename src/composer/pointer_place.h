// Where the pointer is, as the window's hit test reports it: the composer's
// rules work on places, never on pixels.
#pragma once

#include <optional>

#include "model/imprint_set.h"

namespace k36 {

// The control under the pointer. Other is any other control or the window's
// own background (including a point in a line zone between two slots);
// Nowhere means no control of the window at all.
enum class Target {
  TextSource,
  TimeSource,
  Date1Source,
  Date2Source,
  NumberingSource,
  Slot,
  TextBox,
  GridBox,
  Other,
  Nowhere,
};

// zoneLine names the line whose zone holds the pointer, whatever the target.
// A slot lies inside its own line's zone, so for a Slot zoneLine names the
// slot's line and position (1 to 20) its place in it.
struct PointerPlace {
  Target target = Target::Nowhere;
  std::optional<Line> zoneLine;
  int position = 0;
  bool inTrashZone = false;

  bool operator==(const PointerPlace& other) const {
    return target == other.target && zoneLine == other.zoneLine && position == other.position &&
           inTrashZone == other.inTrashZone;
  }
};

// The grid cell under the pointer, or nothing when the pointer is on no slot
// of a line.
inline std::optional<SlotRef> slotUnder(const PointerPlace& place) {
  const bool inRange = place.position >= 1 && place.position <= kPositionsPerLine;
  if (place.target != Target::Slot || !place.zoneLine || !inRange) return std::nullopt;
  return SlotRef{*place.zoneLine, place.position};
}

}  // namespace k36
