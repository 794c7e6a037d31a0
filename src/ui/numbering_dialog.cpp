// The numbering dialog's widgets, from its layout.
#include "ui/numbering_dialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

#include "shared/dialog_layouts.h"
#include "shared/resource_ids.h"
#include "ui/help.h"
#include "ui/layout_widgets.h"
#include "ui/text_fit.h"

namespace k36::ui {

CNumDlg::CNumDlg(const LanguageModule& module, QWidget* parent) : QDialog(parent) {
  buildFromLayout(*this, kNumberingDialogLayout, module);
  m_lengths = layoutControl<QComboBox>(*this, kCtlNumberingLengths);
  for (const NumberingLength& length : numberingLengths())
    m_lengths->addItem(
        QString::fromLatin1(length.digits.data(), static_cast<qsizetype>(length.digits.size())));
  m_lengths->setMaxVisibleItems(static_cast<int>(numberingLengths().size()));
  connect(m_lengths, &QComboBox::currentIndexChanged, this,
          [this](int index) { m_format.selectNumberingLength(index); });
  connect(layoutControl<QPushButton>(*this, kCtlOk), &QPushButton::clicked, this, &QDialog::accept);
  connect(layoutControl<QPushButton>(*this, kCtlCancel), &QPushButton::clicked, this,
          &QDialog::reject);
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
