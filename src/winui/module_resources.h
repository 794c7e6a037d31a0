// Where a Windows language module ("Deutsch.dll" ...) keeps what the Linux
// module keeps as files. Written by resources/windows/module_rc.py.
#pragma once

#include <windows.h>

namespace k36::winui {

// The captions table (dialog number, control number, text; UTF-8), as the
// Linux module's captions.txt holds it.
inline constexpr int kModuleCaptionsData = 1;
// Help pages, their style sheet and pictures, named by their path in the
// Linux module, in capitals ("HELP/INDEX.HTML", "HELP/IMG/1.SVG").
inline const wchar_t* const kModuleHelpType = RT_HTML;

}  // namespace k36::winui
