// The hit test over the main window's layout table.
#include "composer/hit_test.h"

#include "composer/palette_sources.h"
#include "shared/main_window_layout.h"

namespace k36 {
namespace {

const LayoutControl& layoutOf(int control) {
  // The control must be in the layout table, since the result of find is dereferenced unchecked.
  return *kMainWindowLayout.find(control);
}

int firstSlot(Line line) {
  return line == Line::A ? kCtlFirstSlotA : kCtlFirstSlotB;
}

bool inLineZone(Line line, DialogPoint point) {
  const int first = firstSlot(line);
  const LayoutControl& left = layoutOf(first);
  // The zone runs from the first slot's left edge to the last slot's right edge, with the height
  // taken from the first slot; all comparisons are strict, so points on the edges are outside.
  const LayoutControl& right = layoutOf(first + kPositionsPerLine - 1);
  return point.x > left.x && point.x < right.x + right.cx && point.y > left.y &&
         point.y < left.y + left.cy;
}

bool inTrashZone(DialogPoint point) {
  const LayoutControl& trash = layoutOf(kCtlTrash);
  // The margins widen the trash rectangle on each side, and points on its edges count as inside.
  return point.x >= trash.x - kTrashMarginLeft &&
         point.x <= trash.x + trash.cx + kTrashMarginRight &&
         point.y >= trash.y - kTrashMarginTop && point.y <= trash.y + trash.cy + kTrashMarginBottom;
}

// The control on top at the point, or nullptr over the window's background.
const LayoutControl* controlAt(DialogPoint point) {
  const LayoutControl* found = nullptr;
  // Later entries overwrite earlier ones, so where controls overlap the last one in the table
  // wins.
  for (const LayoutControl& control : kMainWindowLayout)
    if ((control.hints & kHintHidden) == 0 && covers(control, point.x, point.y)) found = &control;
  return found;
}

Target targetOf(int control) {
  if (const auto source = sourceShownBy(control)) return source->target;
  if (control == kCtlTextBox) return Target::TextBox;
  if (control == kCtlGridGroup) return Target::GridBox;
  return Target::Other;
}

bool inClientArea(DialogPoint point) {
  return point.x >= 0 && point.x < kMainWindowLayout.cx && point.y >= 0 &&
         point.y < kMainWindowLayout.cy;
}

}  // namespace

PointerPlace placeAt(DialogPoint point) {
  PointerPlace place;
  // Where both line zones hold the point, the later line in kLines is kept.
  for (Line line : kLines)
    if (inLineZone(line, point)) place.zoneLine = line;
  place.inTrashZone = inTrashZone(point);
  // Outside the client area the target keeps PointerPlace's default.
  if (!inClientArea(point)) return place;
  const LayoutControl* control = controlAt(point);
  if (control == nullptr) {
    place.target = Target::Other;
    return place;
  }
  const std::optional<SlotRef> slot = slotShownBy(control->id);
  // Controls that are not slots report position 0.
  place.position = slot ? slot->position : 0;
  place.target = slot ? Target::Slot : targetOf(control->id);
  return place;
}

std::optional<SlotRef> slotShownBy(int control) {
  for (Line line : kLines) {
    const int first = firstSlot(line);
    // Positions count from 1, so the control first + 2 is position 3.
    if (control >= first && control < first + kPositionsPerLine)
      return SlotRef{line, control - first + 1};
  }
  return std::nullopt;
}

}  // namespace k36
