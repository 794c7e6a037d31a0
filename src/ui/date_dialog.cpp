// The date dialog's place among the module's dialogs and help pages.
#include "ui/date_dialog.h"

#include "shared/dialog_layouts.h"
#include "shared/resource_ids.h"

namespace k36::ui {

CDateDlg::CDateDlg(const LanguageModule& module, QWidget* parent)
    : FormatDialog(module, {FormatKind::Date, kDateDialogLayout, kCtlDateHelp, kHelpDate}, parent) {
}

}  // namespace k36::ui
