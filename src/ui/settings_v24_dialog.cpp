// The port dialog's widgets, from its layout, and its selection.
#include "ui/settings_v24_dialog.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <utility>
#include <vector>

#include "shared/caption_ids.h"
#include "shared/dialog_layouts.h"
#include "shared/resource_ids.h"
#include "ui/dialog_units.h"
#include "ui/help.h"
#include "ui/layout_widgets.h"
#include "ui/text_fit.h"

namespace k36::ui {
namespace {

// The fixed line settings, one line each, for information only.
constexpr int kLineSettings[] = {kCtlPortBaudRate, kCtlPortDataBits, kCtlPortParity,
                                 kCtlPortStopBits, kCtlPortFlowControl};

// Port names are device paths: shown and read back in the file system's encoding.
QString shownPort(const std::string& port) {
  return QFile::decodeName(QByteArray::fromStdString(port));
}

std::string portOf(const QString& shown) {
  return QFile::encodeName(shown).toStdString();
}

}  // namespace

CSettingsV24::CSettingsV24(const LanguageModule& module, QWidget* parent) : QDialog(parent) {
  setWindowTitle(module.caption(kCapPortTitle));
  buildFromLayout(*this, kPortDialogLayout, module);
  m_choice = layoutControl<QComboBox>(*this, kCtlPortChoice);
  m_choice->setEditable(true);
  m_choice->setInsertPolicy(QComboBox::NoInsert);

  splitLineSettings();
  connectButtons();
  widenToTexts(*this);
  addHelpKey(*this, module, kHelpPortSettings);
}

// Each caption names a setting and its value ("Baudrate:   9600"); the names
// stand in one column and the values in a second one just right of the
// longest name, whatever the language and the font. The rows move into the
// group box, which then grows with a value widened to its text.
void CSettingsV24::splitLineSettings() {
  auto* group = layoutControl<QGroupBox>(*this, kCtlPortSettingsGroup);
  std::vector<std::pair<QLabel*, QLabel*>> rows;
  int nameWidth = 0;
  for (const int line : kLineSettings) {
    auto* name = layoutControl<QLabel>(*this, line);
    const QRect row = name->geometry().translated(-group->pos());
    name->setParent(group);
    name->setGeometry(row);
    const QString caption = name->text();
    const qsizetype colon = caption.indexOf(QLatin1Char(':'));
    name->setText(caption.left(colon + 1));
    auto* value = new QLabel(caption.mid(colon + 1).trimmed(), group);
    value->setTextFormat(Qt::PlainText);
    value->setObjectName(QString::number(line) + QStringLiteral(" value"));
    nameWidth = std::max(nameWidth, name->fontMetrics().horizontalAdvance(name->text()));
    rows.emplace_back(name, value);
  }
  for (const auto& [name, value] : rows) {
    const QRect row = name->geometry();
    const int valueLeft = row.x() + nameWidth + dluX(dialog_layouts::kPortValueGap);
    name->setGeometry(row.x(), row.y(), valueLeft - row.x(), row.height());
    value->setGeometry(
        valueLeft, row.y(),
        std::max(dluX(dialog_layouts::kPortValueMinWidth), row.x() + row.width() - valueLeft),
        row.height());
  }
}

// OK, Cancel and "&Default" down the right side.
void CSettingsV24::connectButtons() {
  connect(layoutControl<QPushButton>(*this, kCtlOk), &QPushButton::clicked, this, &QDialog::accept);
  connect(layoutControl<QPushButton>(*this, kCtlCancel), &QPushButton::clicked, this,
          &QDialog::reject);
  connect(layoutControl<QPushButton>(*this, kCtlPortDefault), &QPushButton::clicked, this,
          &CSettingsV24::chooseDefault);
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
