// The time and date dialogs: widgets from their layouts, wired to the model.
#include "ui/format_dialog.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "ui/help.h"
#include "ui/layout_widgets.h"
#include "ui/qt_bytes.h"
#include "ui/text_fit.h"

namespace k36::ui {

namespace {

const QColor kWrongColour(255, 50, 50);
const QColor kOtherColour(50, 50, 255);

}  // namespace

FormatDialog::FormatDialog(const LanguageModule& module, const Layout& layout, QWidget* parent)
    : QDialog(parent), m_module(module), m_model(layout.kind), m_choices(new QButtonGroup(this)) {
  buildFromLayout(*this, layout.window, module);
  // The group keeps exactly one of the presets and "Eigenes Format" checked.
  for (const LayoutControl& control : layout.window)
    if (control.kind == ControlKind::RadioButton)
      m_choices->addButton(layoutControl<QRadioButton>(*this, control.id), control.id);
  m_ownFormat = layoutControl<QLineEdit>(*this, kCtlOwnFormatBox);
  m_status = layoutControl<QLabel>(*this, kCtlFormatStatus);
  connectButtons(layout);
  widenToTexts(*this);
  addHelpKey(*this, module, layout.helpContext);
  connect(m_choices, &QButtonGroup::idClicked, this, &FormatDialog::choiceClicked);
  connect(m_ownFormat, &QLineEdit::textChanged, this, &FormatDialog::ownFormatEdited);
}

void FormatDialog::connectButtons(const Layout& layout) {
  connect(layoutControl<QPushButton>(*this, kCtlOk), &QPushButton::clicked, this, &QDialog::accept);
  connect(layoutControl<QPushButton>(*this, kCtlCancel), &QPushButton::clicked, this,
          &QDialog::reject);
  connect(layoutControl<QPushButton>(*this, layout.helpControl), &QPushButton::clicked, this,
          [this, context = layout.helpContext] { openHelp(m_module, context); });
}

int FormatDialog::runModal() {
  m_model.open();
  setWindowTitle(m_title);
  if (QAbstractButton* checked = m_choices->button(m_model.checkedControl()))
    checked->setChecked(true);
  showOwnFormatBox();
  return exec();
}

void FormatDialog::reject() {
  m_model.cancel();
  QDialog::reject();
}

void FormatDialog::choiceClicked(int control) {
  if (control == kOwnFormatControl) {
    m_model.chooseOwnFormat();
    m_ownFormat->setEnabled(true);
    m_ownFormat->setFocus();
    return;
  }
  m_model.choosePreset(control);
  showOwnFormatBox();
}

void FormatDialog::ownFormatEdited(const QString& text) {
  m_typed = TypedFormat(text.toStdU16String());
  m_model.ownFormatEdited(m_typed.checkBytes());
  showStatus();
}

// The model has filled the box and checked its text already; the widget only
// follows, without checking it a second time.
void FormatDialog::showOwnFormatBox() {
  const QString text = fromCp1252(m_model.ownFormatText());
  m_typed = TypedFormat(text.toStdU16String());
  {
    const QSignalBlocker quiet(m_ownFormat);
    m_ownFormat->setText(text);
  }
  m_ownFormat->setEnabled(m_model.isOwnFormatEnabled());
  showStatus();
}

void FormatDialog::showStatus() {
  QPalette palette = m_status->palette();
  palette.setColor(QPalette::WindowText, m_model.wrong() ? kWrongColour : kOtherColour);
  m_status->setPalette(palette);
  m_status->setText(
      QString::fromStdU16String(m_typed.statusText(m_model.statusLine(), m_module.strings())));
  // Shown at once, key by key, even while the user keeps typing.
  m_status->repaint();
}

}  // namespace k36::ui
