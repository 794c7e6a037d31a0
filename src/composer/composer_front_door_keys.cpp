// The front door's keyboard, wheel and window events: which keys compose,
// which the window acts on, and what ends an element's carry.
#include "composer/composer_front_door.h"

namespace k36 {

ComposerUpdate ComposerFrontDoor::key(const KeyPress& key, const PointerPlace& focused,
                                      const PaletteValues& palette) {
  ComposerUpdate update;
  // A pointer drag owns every key until its release; a system key ends it as
  // a release outside both lines, unless the pointer is over the trash.
  if (m_pointerDrag) {
    update.used = true;
    if (isSystemKey(key)) endDrag(m_drag.cancel(m_pointer.inTrashZone), update);
    return finish(update);
  }
  // The menu key reaches a palette element's format without a mouse as well.
  if (opensContextMenu(key) && !m_drag.active() && isComposerControl(focused)) {
    update.used = true;
    update = finish(update);
    openMenu(focused, update);
    return update;
  }
  composeKey(key, focused, palette, update);
  if (!update.used) windowKey(key, update);
  return finish(update);
}

// Space and Delete open an edit, as a press does: a pick-up keeps it open
// until the drop or the cancel ends the carry, a Delete (or a Space that
// picks nothing up) closes it at once.
void ComposerFrontDoor::composeKey(const KeyPress& key, const PointerPlace& focused,
                                   const PaletteValues& palette, ComposerUpdate& update) {
  const ComposeKey composed = composeKeyOf(key);
  const bool opensEdit = !m_keys.pickedUp() && !m_dialog &&
                         (composed == ComposeKey::Space || composed == ComposeKey::Delete);
  if (opensEdit) m_history.beginEdit();
  const KeyOutcome outcome = m_keys.key(composed, focused, palette);
  if (opensEdit && !m_keys.pickedUp()) m_history.endEdit();
  if (!outcome.used) return;
  update.used = true;
  showKeyOutcome(outcome, update);
}

void ComposerFrontDoor::showKeyOutcome(const KeyOutcome& outcome, ComposerUpdate& update) {
  if (outcome.pickedUp) {
    // Shown before the hover preview: the element has left its line.
    showLines(update);
    m_keys.hoverTarget();
  }
  endDrag(outcome.release, update);
  perform(outcome.command, update);
  if (outcome.focus) update.focus = outcome.focus;
}

// The keys the window itself acts on when the composer has not used them.
void ComposerFrontDoor::windowKey(const KeyPress& key, ComposerUpdate& update) const {
  switch (key.code) {
    case KeyCode::Enter:
    case KeyCode::Escape:
    case KeyCode::Alt:
      update.used = true;
      break;
    case KeyCode::Up:
    case KeyCode::Down:
      // A key whose imprint is not there takes its normal way.
      update.navigate = reachable(key.code == KeyCode::Up ? -1 : 1);
      update.used = update.navigate != 0;
      break;
    case KeyCode::F1:
      update.windowHelp = true;
      update.used = true;
      break;
    default:
      break;
  }
}

int ComposerFrontDoor::reachable(int steps) const {
  int number = m_set.currentNumber();
  int moved = 0;
  while (moved != steps) {
    const NavigationState state = ImprintSet::navigationState(number);
    const int step = steps < 0 ? -1 : 1;
    if (!(step < 0 ? state.previous : state.next)) break;
    number += step;
    moved += step;
  }
  return moved;
}

// A turn away from the user goes to the previous imprint, towards the user
// to the next; nothing moves while an element is in flight.
ComposerUpdate ComposerFrontDoor::wheel(int verticalDelta) {
  if (m_drag.active() || m_dialog) return {};
  ComposerUpdate update;
  update.navigate = reachable(-m_wheel.turn(verticalDelta));
  return update;
}

ComposerUpdate ComposerFrontDoor::interrupt() {
  ComposerUpdate update;
  endCarry(update);
  return finish(update);
}

// A drag whose pointer went elsewhere ends as a release outside both lines,
// unless the pointer was last over the trash; a keyboard carry goes back.
ComposerUpdate ComposerFrontDoor::focusLost() {
  ComposerUpdate update;
  endCarry(update);
  if (m_pointerDrag) endDrag(m_drag.cancel(m_pointer.inTrashZone), update);
  return finish(update);
}

ComposerUpdate ComposerFrontDoor::windowClosing() {
  return focusLost();
}

// Until the carry ends the model holds the hover preview, which a button's
// command or the closing would store with the element missing.
void ComposerFrontDoor::endCarry(ComposerUpdate& update) {
  if (m_keys.pickedUp())
    showKeyOutcome(m_keys.key(ComposeKey::Escape, PointerPlace{}, PaletteValues{}), update);
}

}  // namespace k36
