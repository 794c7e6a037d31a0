// The allowed-characters dialog's place among the module's dialogs and help pages.
#include "winui/text_dialog.h"

#include "shared/dialog_layouts.h"
#include "shared/resource_ids.h"

namespace k36::winui {

TextDialog::TextDialog(const ResourceModule& module)
    : ElementDialog(kTextDialogLayout, module, Help{kHelpAllowedChars, 0}) {}

}  // namespace k36::winui
