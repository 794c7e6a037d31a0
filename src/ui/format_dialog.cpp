// Widgets of the time and date dialogs, laid out in dialog units.
#include "ui/format_dialog.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "ui/dialog_units.h"
#include "ui/help.h"
#include "ui/qt_bytes.h"
#include "ui/text_fit.h"

namespace k36::ui {

namespace {

constexpr int kLeft = 12;
constexpr int kIndent = 24;
constexpr int kTop = 10;
constexpr int kRowStep = 14;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 4;

const QColor kWrongColour(255, 50, 50);
const QColor kOtherColour(50, 50, 255);

// Captions, example and status are shown as they stand: a typed "<b>" is
// text, not markup.
QLabel* plainLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

FormatDialog::FormatDialog(const LanguageModule& module, const Layout& layout, QWidget* parent)
    : QDialog(parent), m_module(module), m_model(layout.kind), m_choices(new QButtonGroup(this)) {
  setFont(dialogFont(8));
  setFixedSize(dluSize(layout.width, layout.height));
  addChoices(layout);
  addButtons(layout);
  widenToTexts(*this);
  addHelpKey(*this, module, layout.helpContext);
  connect(m_choices, &QButtonGroup::idClicked, this, &FormatDialog::choiceClicked);
  connect(m_ownFormat, &QLineEdit::textChanged, this, &FormatDialog::ownFormatEdited);
}

// One radio button per preset, down the dialog, then "Eigenes Format" with
// its box; the group keeps exactly one of them checked.
void FormatDialog::addChoices(const Layout& layout) {
  int top = kTop;
  auto addChoice = [&](int control) {
    auto* button = new QRadioButton(m_module.caption(layout.dialog, control), this);
    button->setObjectName(QString::number(control));
    button->setGeometry(dlu(kLeft, top, layout.width - 2 * kLeft, 10));
    m_choices->addButton(button, control);
    top += kRowStep;
  };
  for (const FormatPreset& preset : m_model.presets()) addChoice(preset.controlId);
  addChoice(kOwnFormatControl);
  addOwnFormatBox(top, layout);
}

// The box, its verdict right below it, then the example caption.
void FormatDialog::addOwnFormatBox(int top, const Layout& layout) {
  m_ownFormat = new QLineEdit(this);
  m_ownFormat->setObjectName(QString::number(kCtlOwnFormatBox));
  m_ownFormat->setGeometry(dlu(kIndent, top, layout.width * 2 / 3 - kIndent, 14));

  m_status = plainLabel(QString(), this);
  m_status->setObjectName(QString::number(kCtlFormatStatus));
  m_status->setGeometry(dlu(kIndent, top + 17, layout.width - kIndent - kLeft, 10));

  QLabel* example = plainLabel(m_module.caption(layout.dialog, kCtlFormatExample), this);
  example->setObjectName(QString::number(kCtlFormatExample));
  example->setGeometry(dlu(kLeft, top + 31, layout.width - 2 * kLeft, 10));
}

// OK, Cancel and Help in a row at the bottom right.
void FormatDialog::addButtons(const Layout& layout) {
  const int top = layout.height - kButtonHeight - 8;
  int left = layout.width - kLeft - 3 * kButtonWidth - 2 * kButtonGap;
  auto addButton = [&](int control) {
    auto* button = new QPushButton(m_module.caption(layout.dialog, control), this);
    button->setObjectName(QString::number(control));
    button->setGeometry(dlu(left, top, kButtonWidth, kButtonHeight));
    left += kButtonWidth + kButtonGap;
    return button;
  };
  QPushButton* ok = addButton(kCtlOk);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(addButton(kCtlCancel), &QPushButton::clicked, this, &QDialog::reject);
  connect(addButton(layout.helpControl), &QPushButton::clicked, this,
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
  m_typed = TypedFormat(text);
  m_model.ownFormatEdited(m_typed.checkBytes());
  showStatus();
}

// The model has filled the box and checked its text already; the widget only
// follows, without checking it a second time.
void FormatDialog::showOwnFormatBox() {
  const QString text = fromCp1252(m_model.ownFormatText());
  m_typed = TypedFormat(text);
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
  m_status->setText(m_typed.statusText(m_model.statusLine(), m_module.strings()));
  // Shown at once, key by key, even while the user keeps typing.
  m_status->repaint();
}

}  // namespace k36::ui
