// The keyboard and the mouse wheel, seen before any control of the window,
// and the navigation the front door asks for.
#include <QAction>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>

#include "ui/composer_grid.h"
#include "ui/main_window.h"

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
  if (!belongsTo(watched, this)) return false;
  const QEvent::Type type = event->type();
  interruptKeyCarry(type);
  if (keepsShortcut(*event)) return true;
  switch (type) {
    case QEvent::ShortcutOverride:
      return isUndoKey(*static_cast<QKeyEvent*>(event));
    case QEvent::KeyPress:
      return keyPressed(watched, *static_cast<QKeyEvent*>(event));
    case QEvent::Wheel:
      // A sideways turn has no vertical part and moves nothing.
      mirror(m_composer.wheel(static_cast<QWheelEvent*>(event)->angleDelta().y()));
      return true;
    default:
      return false;
  }
}

void CMyK36VodexDlg::navigateBy(int steps) {
  for (; steps < 0; ++steps) pressNavigation(kCtlPrevious, m_actions.previous);
  for (; steps > 0; --steps) pressNavigation(kCtlNext, m_actions.next);
}

// The button shows itself pressed for a moment, as if it had been clicked.
void CMyK36VodexDlg::pressNavigation(int control, QAction* action) {
  if (!action->isEnabled()) return;
  QPushButton* button = m_grid->button(control);
  button->setDown(true);
  QTimer::singleShot(kButtonDownMilliseconds, button, [button] { button->setDown(false); });
  action->trigger();
}

}  // namespace k36::ui
