// The composer's state as a front end shows it, kept so that each update
// names only what differs from what was shown before.
#pragma once

#include <array>

#include "composer/composer_update.h"
#include "composer/drag_controller.h"
#include "composer/keyboard_composer.h"
#include "composer/undo_history.h"
#include "model/string_table.h"

namespace k36 {

struct ComposerView {
  std::array<SlotShown, 2 * kPositionsPerLine> slotsShown;
  int trashIcon = 0;
  WarningShown warning;
  int cursor = 0;
  UndoState undo;
};

// What the composer shows now.
ComposerView currentView(const DragController& drag, const KeyboardComposer& keys,
                         const UndoHistory& history, const StringTable& strings);

// Adds to update what now shows differently from shown, or, when whole, all of it.
void addDifferences(const ComposerView& shown, const ComposerView& now, bool whole,
                    ComposerUpdate& update);

// Where a slot stands in ComposerView::slotsShown.
std::size_t viewIndex(SlotRef slot);

}  // namespace k36
