// A thick frame in the selection colour around the keyboard's control.
#include "ui/focus_mark.h"

#include <QPainter>

namespace k36::ui {
namespace {

// Wide enough to be seen at a glance, and reaching past the icon it frames;
// a thin light line inside keeps it apart from the icon's own colours.
constexpr int kPenWidth = 4;
constexpr int kOutset = 4;
constexpr int kDarker = 140;

}  // namespace

FocusMark::FocusMark(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  hide();
}

void FocusMark::mark(const QWidget* control) {
  if (control == nullptr) {
    hide();
    return;
  }
  setGeometry(control->geometry().adjusted(-kOutset, -kOutset, kOutset, kOutset));
  show();
  raise();
}

void FocusMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::Highlight).darker(kDarker), kPenWidth));
  const int inset = kPenWidth / 2;
  painter.drawRect(rect().adjusted(inset, inset, -inset, -inset));
  painter.setPen(QPen(palette().color(QPalette::Base), 1));
  painter.drawRect(rect().adjusted(kPenWidth, kPenWidth, -kPenWidth - 1, -kPenWidth - 1));
}

}  // namespace k36::ui
