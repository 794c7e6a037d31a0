// Widening controls to their texts, column by column from left to right.
#include "ui/text_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <climits>
#include <map>
#include <vector>

namespace k36::ui {
namespace {

// How many pixels the control lacks for its text on one line; 0 when it fits.
int shortfall(const QWidget& control) {
  QString text;
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) text = button->text();
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    if (label->wordWrap()) return 0;
    text = label->text();
  }
  if (text.isEmpty()) return 0;
  const int needed =
      control.fontMetrics().boundingRect(QRect(), Qt::TextShowMnemonic, text).width();
  return std::max(0, needed - roomForText(control));
}

void growBy(QWidget& widget, int extra) {
  if (extra <= 0) return;
  const bool fixed = widget.minimumSize() == widget.maximumSize() && widget.isWindow();
  if (fixed)
    widget.setFixedWidth(widget.width() + extra);
  else
    widget.resize(widget.width() + extra, widget.height());
}

// Fits the children of one parent; how much wider the parent became.
int fitChildren(QWidget& parent) {
  std::vector<QWidget*> children;
  for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!child->isWindow()) children.push_back(child);

  std::map<QWidget*, int> lack;  // what a control lacks, or a group box grew by
  std::map<QWidget*, QRect> before;
  int oldRight = 0;
  for (QWidget* child : children) {
    const bool box = qobject_cast<QGroupBox*>(child) != nullptr;
    before[child] = child->geometry();
    oldRight = std::max(oldRight, child->geometry().right());
    lack[child] = box ? fitChildren(*child) : shortfall(*child);
  }

  std::map<int, std::vector<QWidget*>> columns;
  for (QWidget* child : children) columns[before[child].left()].push_back(child);
  std::map<QWidget*, int> moveBy;
  for (auto& [left, members] : columns) {
    int most = 0;
    int threshold = INT_MAX;
    std::vector<int> widths;
    for (QWidget* member : members) {
      if (lack[member] <= 0) continue;
      most = std::max(most, lack[member]);
      threshold = std::min(threshold, before[member].right());
      widths.push_back(before[member].width());
    }
    if (most == 0) continue;
    for (QWidget* member : members) {
      const bool sameWidth =
          std::find(widths.begin(), widths.end(), before[member].width()) != widths.end();
      const bool grown = qobject_cast<QGroupBox*>(member) != nullptr;
      if (sameWidth && !grown) member->resize(member->width() + most, member->height());
    }
    for (QWidget* child : children)
      if (before[child].left() > threshold) moveBy[child] += most;
  }

  int newRight = 0;
  for (QWidget* child : children) {
    child->move(child->pos() + QPoint(moveBy[child], 0));
    newRight = std::max(newRight, child->geometry().right());
  }
  const int extra = std::max(0, newRight - oldRight);
  growBy(parent, extra);
  return extra;
}

}  // namespace

// The width a control has for its text: a label's inside, a button's inside
// its frame, a radio button's or check box's beside its indicator.
int roomForText(const QWidget& control) {
  QStyleOptionButton option;
  option.initFrom(&control);
  const auto inside = [&](QStyle::SubElement element) {
    return control.style()->subElementRect(element, &option, &control).width();
  };
  if (qobject_cast<const QRadioButton*>(&control)) return inside(QStyle::SE_RadioButtonContents);
  if (qobject_cast<const QCheckBox*>(&control)) return inside(QStyle::SE_CheckBoxContents);
  if (qobject_cast<const QPushButton*>(&control)) return inside(QStyle::SE_PushButtonContents);
  return control.contentsRect().width();
}

void widenToTexts(QWidget& window) {
  fitChildren(window);
}

}  // namespace k36::ui
