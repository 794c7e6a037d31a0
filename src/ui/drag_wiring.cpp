// The mouse over the composer: places for the drag controller, and its state
// mirrored in the slots, the trash, the warning label and the cursor.
#include <QApplication>
#include <QCursor>

#include "ui/composer_grid.h"
#include "ui/main_window.h"
#include "ui/qt_bytes.h"
#include "ui/text_box_filter.h"

namespace k36::ui {

// The imprint as it was before the press is what an undo of the drag brings
// back: a press on a slot already takes the element out of its line.
void CMyK36VodexDlg::leftPressed(QPoint point) {
  m_history.beginEdit();
  if (!m_drag.press(m_grid->placeAt(point), paletteValues())) {
    m_history.endEdit();  // nothing was taken
    return;
  }
  showUndoState();  // off while the drag is in flight
  // All pointer events come here until the release, wherever the pointer goes.
  m_grid->grabMouse();
  m_lastPoint = point;
  m_outline = m_grid->controlRectAt(point);
  m_grid->showOutline(m_outline);
  mirrorDrag();
  // An element taken from the grid has left its line.
  showLines();
}

// While the keyboard carries an element, the mouse neither moves nor drops it.
void CMyK36VodexDlg::pointerMoved(QPoint point) {
  if (!m_drag.active() || m_keys.pickedUp()) return;
  m_drag.hover(m_grid->placeAt(point));
  m_outline.translate(point - m_lastPoint);
  m_lastPoint = point;
  m_grid->showOutline(m_outline);
  mirrorDrag();
}

void CMyK36VodexDlg::leftReleased(QPoint point) {
  if (m_keys.pickedUp()) return;
  finishDrag(m_drag.release(m_grid->placeAt(point)));
}

// A system key ends the drag as a release outside both lines, unless the
// pointer happens to be over the trash.
void CMyK36VodexDlg::cancelDrag() {
  const QPoint pointer = m_grid->mapFromGlobal(QCursor::pos());
  finishDrag(m_drag.cancel(m_grid->inTrashZone(pointer)));
}

void CMyK36VodexDlg::finishDrag(const ReleaseResult& result) {
  if (result.action == ReleaseAction::None) return;
  m_grid->releaseMouse();
  m_grid->hideOutline();
  if (result.action == ReleaseAction::PutInTextBox) m_textBox->putText(result.text);
  m_history.endEdit();
  showUndoState();
  mirrorDrag();
  showLines();
}

void CMyK36VodexDlg::mirrorDrag() {
  showSlots();
  m_grid->showTrashIcon(m_drag.trashIcon());
  m_grid->showWarning(m_drag.warningVisible(), fromCp1252(m_drag.warningText()));
  showCursor(m_drag.cursor());
}

// The drag's cursor holds over every control until the drag ends.
void CMyK36VodexDlg::showCursor(int cursor) {
  if (cursor == m_cursorShown) return;
  if (cursor == DragController::kCursorNormal)
    QApplication::restoreOverrideCursor();
  else if (m_cursorShown == DragController::kCursorNormal)
    QApplication::setOverrideCursor(m_module.cursor(cursor));
  else
    QApplication::changeOverrideCursor(m_module.cursor(cursor));
  m_cursorShown = cursor;
}

}  // namespace k36::ui
