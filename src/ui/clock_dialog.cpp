// The time dialog's place among the module's dialogs and help pages.
#include "ui/clock_dialog.h"

#include "language/caption_ids.h"
#include "shared/resource_ids.h"

namespace k36::ui {

CClockDlg::CClockDlg(const LanguageModule& module, QWidget* parent)
    : FormatDialog(module, {FormatKind::Time, kDlgTime, kCapTimeHelp.control, kHelpTime, 210, 140},
                   parent) {}

}  // namespace k36::ui
