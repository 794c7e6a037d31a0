// A thick frame in the selection colour around the keyboard's control.
#include "ui/focus_mark.h"

#include <QPainter>

namespace k36::ui {
namespace {

// Wide enough to be seen at a glance, and reaching past the icon it frames.
constexpr int kPenWidth = 3;
constexpr int kOutset = 3;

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
  painter.setPen(QPen(palette().color(QPalette::Highlight), kPenWidth));
  const int inset = kPenWidth / 2;
  painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

}  // namespace k36::ui
