// The mouse over the composer: places for the front door, the pointer held
// and the pressed control outlined while a drag is in flight, and the cursor.
#include <QApplication>

#include "ui/composer_grid.h"
#include "ui/main_window.h"

namespace k36::ui {

void CMyK36VodexDlg::leftPressed(QPoint point) {
  m_lastPoint = point;
  mirror(m_composer.pointerDown(m_grid->placeAt(point), paletteValues()));
}

void CMyK36VodexDlg::pointerMoved(QPoint point) {
  if (m_holdingPointer) {
    m_outline.translate(point - m_lastPoint);
    m_lastPoint = point;
    m_grid->showOutline(m_outline);
  }
  mirror(m_composer.pointerMove(m_grid->placeAt(point)));
}

void CMyK36VodexDlg::leftReleased(QPoint point) {
  mirror(m_composer.pointerUp(m_grid->placeAt(point)));
}

// All pointer events come here until the release, wherever the pointer goes.
void CMyK36VodexDlg::holdPointer(bool hold) {
  m_holdingPointer = hold;
  if (!hold) {
    m_grid->releaseMouse();
    m_grid->hideOutline();
    return;
  }
  m_grid->grabMouse();
  m_outline = m_grid->controlRectAt(m_lastPoint);
  m_grid->showOutline(m_outline);
}

// The drag's cursor holds over every control until the drag ends.
void CMyK36VodexDlg::showCursor(int cursor) {
  if (cursor == m_cursorShown) return;
  if (cursor == kCursorNone)
    QApplication::restoreOverrideCursor();
  else if (m_cursorShown == kCursorNone)
    QApplication::setOverrideCursor(m_module.cursor(cursor));
  else
    QApplication::changeOverrideCursor(m_module.cursor(cursor));
  m_cursorShown = cursor;
}

}  // namespace k36::ui
