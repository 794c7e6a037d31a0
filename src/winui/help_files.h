// The language module's help pages, written out where the user's browser
// can open them, and opened for a window's help context.
#pragma once

#include <windows.h>

#include <string>

#include "winui/resource_module.h"

namespace k36::winui {

// The per-user folder one language's help is written to:
// <temporary folder>\K36 Vodex easy\<language code>\. The pages go to
// its "help" folder, as they lie in the Linux module.
std::wstring helpFolder(const ResourceModule& module);

// Writes every help file of the module below folder (created as needed),
// names in small letters as the pages link them. A file that already holds
// the same bytes is left alone. False when one cannot be written.
bool writeHelpFiles(const ResourceModule& module, const std::wstring& folder);

// The page's path below that folder for a context: "help\10100.html", or the
// start page "help\index.html" for context 0 and for a context without a
// page of its own.
std::wstring helpPagePath(const ResourceModule& module, int context);

// Writes the pages out and opens the context's page in the user's browser.
// False when the pages cannot be written or no browser takes the page.
bool openHelp(HWND owner, const ResourceModule& module, int context);

}  // namespace k36::winui
