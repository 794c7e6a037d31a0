// The allowed-characters dialog's widgets, from its layout.
#include "ui/text_dialog.h"

#include <QPushButton>

#include "shared/dialog_layouts.h"
#include "shared/resource_ids.h"
#include "ui/help.h"
#include "ui/layout_widgets.h"
#include "ui/text_fit.h"

namespace k36::ui {

CTextDlg::CTextDlg(const LanguageModule& module, QWidget* parent) : QDialog(parent) {
  buildFromLayout(*this, kTextDialogLayout, module);
  // OK is the only button connected; it accepts, and the dialog returns nothing else to read.
  connect(layoutControl<QPushButton>(*this, kCtlOk), &QPushButton::clicked, this, &QDialog::accept);
  widenToTexts(*this);
  addHelpKey(*this, module, kHelpAllowedChars);
}

int CTextDlg::runModal() {
  // The title is applied at each opening, so one set after construction still shows.
  setWindowTitle(m_title);
  return exec();
}

}  // namespace k36::ui
