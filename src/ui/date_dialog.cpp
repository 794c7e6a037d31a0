// The date dialog's place among the module's dialogs and help pages.
#include "ui/date_dialog.h"

#include "language/caption_ids.h"
#include "shared/resource_ids.h"

namespace k36::ui {

CDateDlg::CDateDlg(const LanguageModule& module, QWidget* parent)
    : FormatDialog(module, {FormatKind::Date, kDlgDate, kCapDateHelp.control, kHelpDate, 240, 228},
                   parent) {}

}  // namespace k36::ui
