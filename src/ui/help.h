// The language module's help pages, opened in the system's browser.
#pragma once

#include "language/language_module.h"

class QWidget;

namespace k36::ui {

// Opens the page for a help context (0: the start page). Nothing happens when
// the module cannot provide the pages.
void openHelp(const LanguageModule& module, int context);

// F1 anywhere in the window opens the help at the window's context.
void addHelpKey(QWidget& window, const LanguageModule& module, int context);

}  // namespace k36::ui
