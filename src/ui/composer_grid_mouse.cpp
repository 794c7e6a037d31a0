// Where the pointer is over the client area, and the mouse events it reports.
#include <QMouseEvent>

#include "ui/composer_grid.h"
#include "ui/dialog_units.h"

namespace k36::ui {

// The layout's hit test, in the dialog units the widgets were placed in.
PointerPlace ComposerGrid::placeAt(QPoint point) const {
  return k36::placeAt(toDialogUnits(point));
}

bool ComposerGrid::inTrashZone(QPoint point) const {
  return placeAt(point).inTrashZone;
}

QRect ComposerGrid::controlRectAt(QPoint point) const {
  const QWidget* child = childAt(point);
  return child ? child->geometry() : QRect();
}

void ComposerGrid::mousePressEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  if (event->button() == Qt::LeftButton) emit leftPressed(point);
  if (event->button() == Qt::RightButton)
    emit rightPressed(point, event->globalPosition().toPoint());
}

void ComposerGrid::mouseMoveEvent(QMouseEvent* event) {
  emit pointerMoved(event->position().toPoint());
}

void ComposerGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit leftReleased(event->position().toPoint());
}

// The second press of a double-click starts no drag: it only asks for the
// source's dialog.
void ComposerGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit doubleClicked(event->position().toPoint());
}

}  // namespace k36::ui
