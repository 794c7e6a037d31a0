// The front door's pointer, context menu, dialogs and history: each input
// bracketed as one edit, and the record of what it changed.
#include "composer/composer_front_door.h"

namespace k36 {

ComposerFrontDoor::ComposerFrontDoor(ImprintSet& set, UndoHistory& history, Prompter& prompter,
                                     const StringTable& strings)
    : m_set(set),
      m_history(history),
      m_strings(strings),
      m_drag(set, prompter, strings),
      m_menu(set),
      m_keys(set, m_drag, m_menu) {}

ComposerUpdate ComposerFrontDoor::refresh() {
  ComposerUpdate update;
  showLines(update);
  return finish(update, true);
}

// The imprint as it was before the press is what an undo of the drag brings
// back: a press on a slot already takes the element out of its line.
ComposerUpdate ComposerFrontDoor::pointerDown(const PointerPlace& place,
                                              const PaletteValues& palette) {
  ComposerUpdate update;
  endCarry(update);
  if (m_drag.active() || m_dialog) return finish(update);
  m_history.beginEdit();
  if (!m_drag.press(place, palette)) {
    m_history.endEdit();  // nothing was taken
    return finish(update);
  }
  m_pointerDrag = true;
  m_pointer = place;
  update.pointerHeld = true;
  showLines(update);  // an element taken from the grid has left its line
  return finish(update);
}

// Only a drag the pointer started follows the pointer: a carry the keyboard
// started ends at the press before anything else.
ComposerUpdate ComposerFrontDoor::pointerMove(const PointerPlace& place) {
  if (!m_pointerDrag) return {};
  m_pointer = place;
  m_drag.hover(place);
  return finish({});
}

ComposerUpdate ComposerFrontDoor::pointerUp(const PointerPlace& place) {
  if (!m_pointerDrag) return {};
  ComposerUpdate update;
  endDrag(m_drag.release(place), update);
  return finish(update);
}

void ComposerFrontDoor::endDrag(const ReleaseResult& result, ComposerUpdate& update) {
  if (result.action == ReleaseAction::None) return;
  if (m_pointerDrag) update.pointerHeld = false;
  m_pointerDrag = false;
  if (result.action == ReleaseAction::PutInTextBox) update.putInTextBox = result.text;
  m_history.endEdit();
  showLines(update);
}

ComposerUpdate ComposerFrontDoor::doubleClick(const PointerPlace& place) {
  ComposerUpdate update;
  endCarry(update);
  if (!m_drag.active() && !m_dialog) edit([&] { return m_menu.doubleClick(place.target); }, update);
  return finish(update);
}

ComposerUpdate ComposerFrontDoor::contextMenu(const PointerPlace& place) {
  ComposerUpdate update;
  endCarry(update);
  update = finish(update);
  openMenu(place, update);
  return update;
}

// Shown after the record is taken, so that the next one puts the slot's own
// icon back.
void ComposerFrontDoor::openMenu(const PointerPlace& place, ComposerUpdate& update) {
  if (m_dialog) return;
  update.menu = m_menu.open(place, m_drag.active());
  if (!update.menu || !update.menu->highlight) return;
  SlotShown& shown = m_shown.slotsShown[viewIndex(update.menu->highlight->slot)];
  shown.icon = update.menu->highlight->icon;
  update.slotsShown.push_back(shown);
}

ComposerUpdate ComposerFrontDoor::menuClosed(std::optional<int> command) {
  ComposerUpdate update;
  if (command && !m_drag.active() && !m_dialog)
    edit([&] { return m_menu.command(*command); }, update);
  return finish(update);
}

// A command that opens a dialog keeps its edit open until the dialog closes.
void ComposerFrontDoor::edit(const std::function<CommandAction()>& command,
                             ComposerUpdate& update) {
  m_history.beginEdit();
  perform(command(), update);
  if (!m_dialog) m_history.endEdit();
}

void ComposerFrontDoor::perform(const CommandAction& action, ComposerUpdate& update) {
  if (action.dialog != PropertyDialog::None) {
    m_dialog = action;
    update.dialog = DialogRequest{action.dialog, action.titleId};
  }
  if (action.redraw) showLines(update);
}

ComposerUpdate ComposerFrontDoor::dialogClosed() {
  if (!m_dialog) return {};
  m_menu.dialogClosed();
  ComposerUpdate update;
  update.emptyTextBox = m_dialog->emptyTextBox;
  showLines(update);
  m_dialog.reset();
  m_history.endEdit();
  return finish(update);
}

ComposerUpdate ComposerFrontDoor::undo() {
  return takeBack(true);
}

ComposerUpdate ComposerFrontDoor::redo() {
  return takeBack(false);
}

ComposerUpdate ComposerFrontDoor::takeBack(bool undo) {
  ComposerUpdate update;
  if (undo ? m_history.undo() : m_history.redo()) showLines(update);
  return finish(update);
}

// Rebuilt when the minute turns; the preview shows template letters, so the
// rebuild keeps what is shown.
ComposerUpdate ComposerFrontDoor::minuteTick(int minute) {
  if (!m_ticker.tick(minute)) return {};
  m_set.rebuildLines();
  ComposerUpdate update;
  showLines(update);
  return update;
}

void ComposerFrontDoor::showLines(ComposerUpdate& update) const {
  LinesShown lines;
  for (Line line : kLines) {
    lines.remaining[lineIndex(line)] = m_set.remainingChars(line);
    lines.rendered[lineIndex(line)] = m_set.renderedLine(line);
  }
  update.lines = lines;
}

ComposerUpdate ComposerFrontDoor::finish(ComposerUpdate update, bool whole) {
  const ComposerView now = currentView(m_drag, m_keys, m_history, m_strings);
  addDifferences(m_shown, now, whole, update);
  m_shown = now;
  return update;
}

}  // namespace k36
