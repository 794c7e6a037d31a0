// The element property dialogs as the main window opens them: one request,
// the palette's format shown, and the one chosen kept.
#pragma once

#include <windows.h>

#include "composer/composer_update.h"
#include "session/palette.h"
#include "winui/resource_module.h"

namespace k36::winui {

// Opens the requested dialog modally over owner, titled with the module's
// text for request.titleId. What OK chose goes into the palette's time or
// date format or numbering; after Cancel the time and date formats stay as
// they were, a numbering length once selected stays chosen. The text dialog
// changes nothing. The window rebuilds its lines afterwards.
void runPropertyDialog(HWND owner, const ResourceModule& module, const DialogRequest& request,
                       Palette& palette);

}  // namespace k36::winui
