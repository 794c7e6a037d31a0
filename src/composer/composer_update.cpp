// Comparing two records of what changed.
#include "composer/composer_update.h"

namespace k36 {

// Every field is compared, requests included. Two empty optionals count as equal, so two updates
// match only when a front end would mirror and request exactly the same things.
bool ComposerUpdate::operator==(const ComposerUpdate& other) const {
  return used == other.used && pointerHeld == other.pointerHeld &&
         putInTextBox == other.putInTextBox && slotsShown == other.slotsShown &&
         trashIcon == other.trashIcon && warning == other.warning && cursor == other.cursor &&
         lines == other.lines && undo == other.undo && emptyTextBox == other.emptyTextBox &&
         focus == other.focus && menu == other.menu && dialog == other.dialog &&
         navigate == other.navigate && windowHelp == other.windowHelp;
}

}  // namespace k36
