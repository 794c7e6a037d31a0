// Where the pointer is over the client area, and the mouse events it reports.
#include <QLabel>
#include <QMouseEvent>

#include "ui/composer_grid.h"

namespace k36::ui {
namespace {

// The trash zone reaches beyond the trash icon, so a hasty drop still lands.
constexpr QMargins kTrashZoneMargins(20, 15, 20, 20);

Target sourceTarget(int control) {
  switch (control) {
    case kCtlTextSource:
      return Target::TextSource;
    case kCtlTimeSource:
      return Target::TimeSource;
    case kCtlDate1Source:
      return Target::Date1Source;
    case kCtlDate2Source:
      return Target::Date2Source;
    case kCtlNumberingSource:
      return Target::NumberingSource;
    case kCtlTextBox:
      return Target::TextBox;
    case kCtlGridGroup:
      return Target::GridBox;
    default:
      return Target::Other;
  }
}

// The slot's position in its line (1 to 20), or 0 for a control that is no slot.
int slotPosition(int control) {
  for (int first : {kCtlFirstSlotA, kCtlFirstSlotB})
    if (control >= first && control < first + kPositionsPerLine) return control - first + 1;
  return 0;
}

}  // namespace

PointerPlace ComposerGrid::placeAt(QPoint point) const {
  PointerPlace place;
  place.zoneLine = zoneLineAt(point);
  place.inTrashZone = inTrashZone(point);
  if (!rect().contains(point)) return place;
  const int control = controlOf(childAt(point));
  place.position = slotPosition(control);
  place.target = place.position != 0 ? Target::Slot : sourceTarget(control);
  return place;
}

bool ComposerGrid::inTrashZone(QPoint point) const {
  return m_trash->geometry().marginsAdded(kTrashZoneMargins).contains(point);
}

QRect ComposerGrid::controlRectAt(QPoint point) const {
  const QWidget* child = childAt(point);
  return child ? child->geometry() : QRect();
}

std::optional<Line> ComposerGrid::zoneLineAt(QPoint point) const {
  for (Line line : kLines)
    if (lineZone(line).contains(point, true)) return line;
  return std::nullopt;
}

QRect ComposerGrid::lineZone(Line line) const {
  const auto& cells = m_slots[lineIndex(line)];
  return cells.front()->geometry().united(cells.back()->geometry());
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
