// The port dialog's widgets, laid out in dialog units, and its selection.
#include "ui/settings_v24_dialog.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <utility>
#include <vector>

#include "language/caption_ids.h"
#include "shared/resource_ids.h"
#include "ui/dialog_units.h"
#include "ui/help.h"
#include "ui/text_fit.h"

namespace k36::ui {
namespace {

constexpr int kWidth = 204;
constexpr int kHeight = 126;
constexpr int kButtonLeft = 144;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kColumnGap = 4;

// The fixed line settings, one line each, for information only.
constexpr CaptionId kLineSettings[] = {kCapPortBaudRate, kCapPortDataBits, kCapPortParity,
                                       kCapPortStopBits, kCapPortFlowControl};

// Port names are device paths: shown and read back in the file system's encoding.
QString shownPort(const std::string& port) {
  return QFile::decodeName(QByteArray::fromStdString(port));
}

std::string portOf(const QString& shown) {
  return QFile::encodeName(shown).toStdString();
}

QLabel* captionLabel(const LanguageModule& module, CaptionId caption, QWidget* parent) {
  auto* label = new QLabel(module.caption(caption), parent);
  label->setTextFormat(Qt::PlainText);
  label->setObjectName(QString::number(caption.control));
  return label;
}

}  // namespace

CSettingsV24::CSettingsV24(const LanguageModule& module, QWidget* parent)
    : QDialog(parent), m_module(module) {
  setWindowTitle(module.caption(kCapPortTitle));
  setFont(dialogFont(8));
  setFixedSize(dluSize(kWidth, kHeight));

  captionLabel(module, kCapPortLabel, this)->setGeometry(dlu(10, 8, 124, 9));
  m_choice = new QComboBox(this);
  m_choice->setObjectName(QString::number(kCtlPortChoice));
  m_choice->setGeometry(dlu(10, 19, 124, 13));
  m_choice->setEditable(true);
  m_choice->setInsertPolicy(QComboBox::NoInsert);

  addLineSettings();
  addButtons();
  widenToTexts(*this);
  addHelpKey(*this, module, kHelpPortSettings);
}

// Each caption names a setting and its value ("Baudrate:   9600"); the names
// stand in one column and the values in a second one just right of the
// longest name, whatever the language and the font.
void CSettingsV24::addLineSettings() {
  auto* group = new QGroupBox(m_module.caption(kCapPortSettingsGroup), this);
  group->setObjectName(QString::number(kCapPortSettingsGroup.control));
  group->setGeometry(dlu(10, 40, 124, 78));
  std::vector<std::pair<QLabel*, QLabel*>> rows;
  int nameWidth = 0;
  for (const CaptionId& line : kLineSettings) {
    const QString caption = m_module.caption(line);
    const qsizetype colon = caption.indexOf(QLatin1Char(':'));
    auto* name = captionLabel(m_module, line, group);
    name->setText(caption.left(colon + 1));
    auto* value = new QLabel(caption.mid(colon + 1).trimmed(), group);
    value->setTextFormat(Qt::PlainText);
    value->setObjectName(QString::number(line.control) + QStringLiteral(" value"));
    nameWidth = std::max(nameWidth, name->fontMetrics().horizontalAdvance(name->text()));
    rows.emplace_back(name, value);
  }
  const int valueLeft = dluX(8) + nameWidth + dluX(kColumnGap);
  int top = 14;
  for (const auto& [name, value] : rows) {
    name->setGeometry(dluX(8), dluY(top), valueLeft - dluX(8), dluY(9));
    value->setGeometry(valueLeft, dluY(top), std::max(dluX(8), dluX(120) - valueLeft), dluY(9));
    top += 12;
  }
}

// OK, Cancel and "&Default" down the right side.
void CSettingsV24::addButtons() {
  int top = 8;
  const auto addButton = [&](CaptionId caption) {
    auto* button = new QPushButton(m_module.caption(caption), this);
    button->setObjectName(QString::number(caption.control));
    button->setGeometry(dlu(kButtonLeft, top, kButtonWidth, kButtonHeight));
    top += kButtonHeight + 4;
    return button;
  };
  QPushButton* ok = addButton(kCapPortOk);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(addButton(kCapPortCancel), &QPushButton::clicked, this, &QDialog::reject);
  top += 8;
  connect(addButton(kCapPortDefault), &QPushButton::clicked, this, &CSettingsV24::chooseDefault);
}

int CSettingsV24::runModal() {
  fillChoices();
  m_choice->setFocus();
  return exec();
}

void CSettingsV24::fillChoices() {
  m_choice->clear();
  m_choice->addItem(shownPort(std::string(kUsbSelection)));
  for (const std::string& port : m_offered) m_choice->addItem(shownPort(port));
  const QString selection = shownPort(m_selection);
  for (int index = 0; index < m_choice->count(); ++index) {
    if (m_choice->itemText(index).startsWith(selection, Qt::CaseInsensitive)) {
      m_choice->setCurrentIndex(index);
      return;
    }
  }
  m_choice->setCurrentIndex(0);
  m_choice->setEditText(selection);
}

void CSettingsV24::accept() {
  m_selection = portOf(m_choice->currentText());
  QDialog::accept();
}

void CSettingsV24::chooseDefault() {
  m_choice->setCurrentIndex(0);
}

PortChooser CSettingsV24::chooser() {
  return [this](const std::vector<std::string>& offeredPorts,
                const std::string& initialSelection) -> std::optional<std::string> {
    setOfferedPorts(offeredPorts);
    setSelection(initialSelection);
    if (runModal() != QDialog::Accepted) return std::nullopt;
    return selection();
  };
}

}  // namespace k36::ui
