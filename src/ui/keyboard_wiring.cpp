// The keyboard over the composer: Qt's keys as the front door's, and the
// window events that end an element's carry.
#include <QKeyEvent>

#include "ui/composer_grid.h"
#include "ui/main_window.h"

namespace k36::ui {
namespace {

KeyCode keyCodeOf(int key) {
  switch (key) {
    case Qt::Key_Space:
      return KeyCode::Space;
    case Qt::Key_Left:
      return KeyCode::Left;
    case Qt::Key_Right:
      return KeyCode::Right;
    case Qt::Key_Up:
      return KeyCode::Up;
    case Qt::Key_Down:
      return KeyCode::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return KeyCode::Enter;
    case Qt::Key_Escape:
      return KeyCode::Escape;
    case Qt::Key_Delete:
      return KeyCode::Delete;
    case Qt::Key_Alt:
      return KeyCode::Alt;
    case Qt::Key_F1:
      return KeyCode::F1;
    case Qt::Key_F10:
      return KeyCode::F10;
    case Qt::Key_Menu:
      return KeyCode::Menu;
    default:
      return KeyCode::Other;
  }
}

KeyPress keyPressOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  return KeyPress{keyCodeOf(event.key()), modifiers.testFlag(Qt::ShiftModifier),
                  (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) != 0,
                  modifiers.testFlag(Qt::AltModifier), event.isAutoRepeat()};
}

}  // namespace

// True when the key was used up; the others take their normal way. A
// context menu the key asks for opens at the focused control.
bool CMyK36VodexDlg::keyPressed(const QObject* watched, const QKeyEvent& event) {
  const PointerPlace focused = m_grid->keyPlace(watched);
  const ComposerUpdate update = m_composer.key(keyPressOf(event), focused, paletteValues());
  mirror(update);
  if (update.menu)
    if (const QWidget* control = m_grid->keyControl(focused))
      popMenu(*update.menu, m_grid->mapToGlobal(control->geometry().center()));
  return update.used;
}

// Whatever reaches the window past the keyboard while an element is carried
// (a click, the close box) first ends the carry; another window taking over
// ends a drag of the pointer too.
void CMyK36VodexDlg::interruptKeyCarry(QEvent::Type type) {
  if (type == QEvent::Close)
    mirror(m_composer.windowClosing());
  else if (type == QEvent::WindowDeactivate)
    mirror(m_composer.focusLost());
  else if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
    mirror(m_composer.interrupt());
}

// While an element is carried every key is the composer's, a command's
// shortcut too: claimed here, it comes as a key press the composer uses up.
bool CMyK36VodexDlg::keepsShortcut(QEvent& event) {
  if (event.type() != QEvent::ShortcutOverride || m_composer.shortcutAllowed()) return false;
  event.accept();
  return true;
}

}  // namespace k36::ui
