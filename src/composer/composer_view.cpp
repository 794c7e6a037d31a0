// Taking the composer's view and comparing it with the one shown.
#include "composer/composer_view.h"

#include "composer/control_names.h"

namespace k36 {
namespace {

// Leaves field empty ("as it was") unless whole is set or the value differs. The test uses !(==)
// because these structs define only operator==.
template <typename T>
void addIfChanged(const T& shown, const T& now, bool whole, std::optional<T>& field) {
  if (whole || !(shown == now)) field = now;
}

}  // namespace

std::size_t viewIndex(SlotRef slot) {
  // Positions are 1-based. For position 3 on the line whose lineIndex is 1, the result is
  // kPositionsPerLine + 2.
  return lineIndex(slot.line) * kPositionsPerLine + static_cast<std::size_t>(slot.position - 1);
}

ComposerView currentView(const DragController& drag, const KeyboardComposer& keys,
                         const UndoHistory& history, const StringTable& strings) {
  // Every slot is rebuilt on each call, and addDifferences later drops the ones that are
  // unchanged.
  ComposerView view;
  for (Line line : kLines)
    for (int position = 1; position <= kPositionsPerLine; ++position) {
      const SlotRef slot{line, position};
      view.slotsShown[viewIndex(slot)] = {slot, drag.slotIcon(slot),
                                          slotName(strings, slot, keys.contentShown(slot))};
    }
  view.trashIcon = drag.trashIcon();
  view.warning = {drag.warningVisible(), drag.warningText()};
  view.cursor = drag.cursor();
  view.undo = {history.canUndo(), history.canRedo()};
  return view;
}

void addDifferences(const ComposerView& shown, const ComposerView& now, bool whole,
                    ComposerUpdate& update) {
  // Changed slots are appended in viewIndex order, so the update lists them line by line.
  for (std::size_t k = 0; k < now.slotsShown.size(); ++k)
    if (whole || !(shown.slotsShown[k] == now.slotsShown[k]))
      update.slotsShown.push_back(now.slotsShown[k]);
  addIfChanged(shown.trashIcon, now.trashIcon, whole, update.trashIcon);
  addIfChanged(shown.warning, now.warning, whole, update.warning);
  addIfChanged(shown.cursor, now.cursor, whole, update.cursor);
  addIfChanged(shown.undo, now.undo, whole, update.undo);
}

}  // namespace k36
