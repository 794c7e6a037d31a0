// The numbering dialog's widgets, laid out in dialog units.
#include "ui/numbering_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "language/caption_ids.h"
#include "shared/resource_ids.h"
#include "ui/dialog_units.h"
#include "ui/help.h"
#include "ui/text_fit.h"

namespace k36::ui {

CNumDlg::CNumDlg(const LanguageModule& module, QWidget* parent)
    : QDialog(parent), m_lengths(new QComboBox(this)) {
  setFont(dialogFont(8));
  setFixedSize(dluSize(139, 100));

  auto* label = new QLabel(module.caption(kCapNumberingLength), this);
  label->setTextFormat(Qt::PlainText);
  label->setObjectName(QString::number(kCapNumberingLength.control));
  label->setGeometry(dlu(14, 22, 40, 10));

  for (const NumberingLength& length : numberingLengths())
    m_lengths->addItem(
        QString::fromLatin1(length.digits.data(), static_cast<qsizetype>(length.digits.size())));
  m_lengths->setObjectName(QString::number(kCtlNumberingLengths));
  m_lengths->setGeometry(dlu(60, 20, 40, 14));
  m_lengths->setMaxVisibleItems(static_cast<int>(numberingLengths().size()));
  connect(m_lengths, &QComboBox::currentIndexChanged, this,
          [this](int index) { m_format.selectNumberingLength(index); });

  auto* ok = new QPushButton(module.caption(kCapNumberingOk), this);
  ok->setObjectName(QString::number(kCapNumberingOk.control));
  ok->setGeometry(dlu(14, 72, 50, 14));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* cancel = new QPushButton(module.caption(kCapNumberingCancel), this);
  cancel->setObjectName(QString::number(kCapNumberingCancel.control));
  cancel->setGeometry(dlu(75, 72, 50, 14));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  widenToTexts(*this);
  addHelpKey(*this, module, kHelpNumbering);
}

// The list shows the length of the format at hand; showing it selects nothing,
// so a format written by hand stays as it is until the user picks a length.
int CNumDlg::runModal() {
  setWindowTitle(m_title);
  {
    const QSignalBlocker quiet(m_lengths);
    m_lengths->setCurrentIndex(m_format.lengthIndex());
  }
  return exec();
}

}  // namespace k36::ui
