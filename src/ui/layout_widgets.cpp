// One widget per control of a layout.
#include "ui/layout_widgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "ui/dialog_units.h"
#include "ui/failure_display.h"

namespace k36::ui {
namespace {

// Captions are shown as they stand: a "<b>" in a language module is text,
// not markup.
QLabel* plainLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

// Picks the widget class from the control's kind. Labels leave the switch and reach the label code
// below, where the red-text hint wins over the word-wrap hint.
QWidget* makeWidget(const LayoutControl& control, const QString& caption, QWidget* parent) {
  switch (control.kind) {
    case ControlKind::GroupBox:
      return new QGroupBox(caption, parent);
    case ControlKind::Icon:
      return iconLabel(parent);
    case ControlKind::Edit:
      return new QLineEdit(parent);
    case ControlKind::Button:
    case ControlKind::IconButton: {
      auto* button = new QPushButton(caption, parent);
      // The default flag only takes effect because the parent is the dialog that buildFromLayout
      // passes in.
      button->setDefault((control.hints & kHintDefault) != 0);
      return button;
    }
    case ControlKind::RadioButton:
      return new QRadioButton(caption, parent);
    case ControlKind::Combo:
      return new QComboBox(parent);
    case ControlKind::ProgressBar:
      return new QProgressBar(parent);
    case ControlKind::Label:
      break;
  }
  if (control.hints & kHintRedText) {
    QLabel* label = failureLabel(parent);
    label->setText(caption);
    return label;
  }
  QLabel* label = plainLabel(caption, parent);
  label->setWordWrap((control.hints & kHintWordWrap) != 0);
  return label;
}

}  // namespace

void buildFromLayout(QDialog& dialog, const WindowLayout& layout, const LanguageModule& module) {
  dialog.setFont(dialogFont(layout.pointSize));
  dialog.setFixedSize(dluSize(layout.cx, layout.cy));
  for (const LayoutControl& control : layout) {
    // Icons show a picture the dialog loads itself, so their caption number is never looked up; a
    // caption number of 0 means no caption.
    const bool captioned = control.caption != 0 && control.kind != ControlKind::Icon &&
                           control.kind != ControlKind::IconButton;
    const QString caption = captioned ? module.caption(layout.dialog, control.caption) : QString();
    QWidget* widget = makeWidget(control, caption, &dialog);
    // The control number as text is how layoutControl finds the widget again.
    widget->setObjectName(QString::number(control.id));
    // Layout values are dialog units: x=10 becomes lround(15.0)=15 pixels and y=10 becomes
    // lround(16.25)=16.
    widget->setGeometry(dlu(control));
    // A text number of 0 means the control has no tooltip.
    if (control.text != 0) widget->setToolTip(module.text(control.text));
    // Hidden controls are still created, so the dialog can find and show them later.
    if (control.hints & kHintHidden) widget->hide();
  }
}

}  // namespace k36::ui
