// The allowed-characters dialog's widgets, laid out in dialog units.
#include "ui/text_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "language/caption_ids.h"
#include "shared/resource_ids.h"
#include "ui/dialog_units.h"
#include "ui/help.h"
#include "ui/text_fit.h"

namespace k36::ui {

namespace {

// The four lines of the character set: letters, digits, signs, accented capitals.
constexpr CaptionId kCharacterLines[] = {kCapAllowedCharsLetters, kCapAllowedCharsDigits,
                                         kCapAllowedCharsSigns, kCapAllowedCharsAccented};

}  // namespace

CTextDlg::CTextDlg(const LanguageModule& module, QWidget* parent) : QDialog(parent) {
  setFont(dialogFont(9));
  setFixedSize(dluSize(195, 166));

  auto* group = new QGroupBox(module.caption(kCapAllowedCharsGroup), this);
  group->setObjectName(QString::number(kCapAllowedCharsGroup.control));
  group->setGeometry(dlu(10, 10, 175, 116));
  int top = 22;
  for (const CaptionId& line : kCharacterLines) {
    auto* label = new QLabel(module.caption(line), group);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QString::number(line.control));
    label->setGeometry(dlu(12, top, 151, 12));
    top += 22;
  }

  auto* ok = new QPushButton(module.caption(kCapAllowedCharsOk), this);
  ok->setObjectName(QString::number(kCapAllowedCharsOk.control));
  ok->setGeometry(dlu(72, 140, 50, 14));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  widenToTexts(*this);
  addHelpKey(*this, module, kHelpAllowedChars);
}

int CTextDlg::runModal() {
  setWindowTitle(m_title);
  return exec();
}

}  // namespace k36::ui
