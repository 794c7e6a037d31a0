// The time dialog's place among the module's dialogs and help pages.
#include "ui/clock_dialog.h"

#include "shared/dialog_layouts.h"
#include "shared/resource_ids.h"

namespace k36::ui {

CClockDlg::CClockDlg(const LanguageModule& module, QWidget* parent)
    : FormatDialog(module, {FormatKind::Time, kTimeDialogLayout, kCtlTimeHelp, kHelpTime}, parent) {
}

}  // namespace k36::ui
