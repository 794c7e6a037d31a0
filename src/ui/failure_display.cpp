// Failure text colour and icon controls of the device dialogs.
#include "ui/failure_display.h"

#include <QLabel>
#include <QPalette>

namespace k36::ui {

// The parent owns the label. Plain text keeps markup in module strings as text. The colour sits in
// the palette's WindowText role, so it also holds for any text set later.
QLabel* failureLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, kFailureColour);
  label->setPalette(palette);
  return label;
}

QLabel* iconLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

// The module supplies the picture at kDeviceIconPixels.
void showIcon(QLabel& label, const LanguageModule& module, int icon) {
  label.setPixmap(module.pixmap(icon, kDeviceIconPixels));
}

}  // namespace k36::ui
