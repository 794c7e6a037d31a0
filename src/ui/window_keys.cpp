// The keyboard and the mouse wheel, seen before any control of the window.
#include <QAction>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>

#include "ui/composer_grid.h"
#include "ui/main_window.h"
#include "ui/system_key.h"

namespace k36::ui {
namespace {

constexpr int kButtonDownMilliseconds = 50;

bool belongsTo(const QObject* watched, const QWidget* window) {
  const auto* widget = qobject_cast<const QWidget*>(watched);
  return widget != nullptr && widget->window() == window;
}

}  // namespace

// Dialogs opened from the window are windows of their own and keep their keys.
bool CMyK36VodexDlg::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (belongsTo(watched, this)) {
    interruptKeyCarry(type);
    if (keepsShortcut(*event)) return true;
    if (type == QEvent::ShortcutOverride) return isUndoKey(*static_cast<QKeyEvent*>(event));
  }
  if ((type != QEvent::KeyPress && type != QEvent::Wheel) || !belongsTo(watched, this))
    return false;
  if (type == QEvent::KeyPress) {
    const auto& key = *static_cast<QKeyEvent*>(event);
    return composeKey(watched, key) || keyDown(key);
  }
  // A turn away from the user goes up, towards the user (or none) down.
  const bool up = static_cast<QWheelEvent*>(event)->angleDelta().y() > 0;
  const QKeyEvent key(QEvent::KeyPress, up ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
  keyDown(key);
  return true;
}

// True when the key is used up here; the others take their normal way.
bool CMyK36VodexDlg::keyDown(const QKeyEvent& event) {
  if (m_drag.active()) {
    if (isSystemKey(event)) cancelDrag();
    return true;
  }
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Alt:
      return true;
    case Qt::Key_Up:
      return pressNavigation(kCtlPrevious, m_actions.previous);
    case Qt::Key_Down:
      return pressNavigation(kCtlNext, m_actions.next);
    case Qt::Key_F1:
      m_actions.windowHelp->trigger();
      return true;
    default:
      return false;
  }
}

// The button shows itself pressed for a moment, as if it had been clicked.
bool CMyK36VodexDlg::pressNavigation(int control, QAction* action) {
  if (!action->isEnabled()) return false;
  QPushButton* button = m_grid->button(control);
  button->setDown(true);
  QTimer::singleShot(kButtonDownMilliseconds, button, [button] { button->setDown(false); });
  action->trigger();
  return true;
}

}  // namespace k36::ui
