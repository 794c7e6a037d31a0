// The keyboard over the composer: keys for the keyboard composer, and its
// state mirrored as drag_wiring.cpp mirrors the pointer's.
#include <QKeyEvent>

#include "ui/composer_grid.h"
#include "ui/main_window.h"
#include "ui/system_key.h"

namespace k36::ui {
namespace {

ComposeKey composeKeyOf(const QKeyEvent& event) {
  // A system key ends a carried element's way as it ends a pointer drag.
  if (isSystemKey(event)) return ComposeKey::Escape;
  if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return ComposeKey::Other;
  // A key held down repeats; only the arrows may, or a Space held a moment too
  // long would pick an element up and put it straight down again.
  const bool arrow = event.key() == Qt::Key_Left || event.key() == Qt::Key_Right ||
                     event.key() == Qt::Key_Up || event.key() == Qt::Key_Down;
  if (event.isAutoRepeat() && !arrow) return ComposeKey::Other;
  switch (event.key()) {
    case Qt::Key_Space:
      return ComposeKey::Space;
    case Qt::Key_Left:
      return ComposeKey::Left;
    case Qt::Key_Right:
      return ComposeKey::Right;
    case Qt::Key_Up:
      return ComposeKey::Up;
    case Qt::Key_Down:
      return ComposeKey::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return ComposeKey::Enter;
    case Qt::Key_Escape:
      return ComposeKey::Escape;
    case Qt::Key_Delete:
      return ComposeKey::Delete;
    default:
      return ComposeKey::Other;
  }
}

}  // namespace

// True when the key was the composer's; the others go on to keyDown.
// Space and Delete open an edit for the undo history, as a press does: a
// pick-up keeps it open until the drop or the cancel ends the carry, a
// Delete (or a Space that picks nothing up) closes it at once.
bool CMyK36VodexDlg::composeKey(const QObject* watched, const QKeyEvent& event) {
  const bool carrying = m_keys.pickedUp();
  if (!carrying && m_drag.active()) return false;
  if (openKeyMenu(watched, event)) return true;
  const ComposeKey key = composeKeyOf(event);
  const bool opensEdit = !carrying && (key == ComposeKey::Space || key == ComposeKey::Delete);
  if (opensEdit) m_history.beginEdit();
  const KeyOutcome outcome = m_keys.key(key, m_grid->keyPlace(watched), paletteValues());
  if (opensEdit && !m_keys.pickedUp()) m_history.endEdit();
  if (opensEdit) showUndoState();
  if (!outcome.used) return false;
  showKeyOutcome(outcome);
  return true;
}

// The menu key (or Shift+F10) opens the focused source's or slot's context
// menu, so a palette element's format is reached without a mouse as well.
bool CMyK36VodexDlg::openKeyMenu(const QObject* watched, const QKeyEvent& event) {
  const bool menuKey = event.key() == Qt::Key_Menu ||
                       (event.key() == Qt::Key_F10 && event.modifiers() == Qt::ShiftModifier);
  if (!menuKey || m_drag.active()) return false;
  const QWidget* control = m_grid->keyControl(m_grid->keyPlace(watched));
  if (control == nullptr) return false;
  const QPoint centre = control->geometry().center();
  contextMenu(centre, m_grid->mapToGlobal(centre));
  return true;
}

// Whatever reaches the window past the keyboard while an element is carried
// (a click, the close box, another window taking over) first ends the carry
// as Escape does: until then the model holds the hover preview, which a
// button's command or the closing would store with the element missing.
void CMyK36VodexDlg::interruptKeyCarry(QEvent::Type type) {
  const bool interrupts = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                          type == QEvent::Close || type == QEvent::WindowDeactivate;
  if (interrupts && m_keys.pickedUp())
    showKeyOutcome(m_keys.key(ComposeKey::Escape, PointerPlace{}, paletteValues()));
}

// While an element is carried every key is the composer's, a command's
// shortcut too: claimed here, it comes as a key press the composer uses up.
bool CMyK36VodexDlg::keepsShortcut(QEvent& event) {
  if (event.type() != QEvent::ShortcutOverride || !m_drag.active()) return false;
  event.accept();
  return true;
}

void CMyK36VodexDlg::showKeyOutcome(const KeyOutcome& outcome) {
  if (outcome.pickedUp) {
    // An element taken from the grid has left its line.
    showLines();
    m_keys.hoverTarget();
  }
  if (outcome.release.action != ReleaseAction::None)
    finishDrag(outcome.release);
  else if (outcome.redraw)
    mirrorDrag();
  perform(outcome.command);
  if (!outcome.focus) return;
  if (QWidget* control = m_grid->keyControl(*outcome.focus))
    control->setFocus(Qt::OtherFocusReason);
}

}  // namespace k36::ui
