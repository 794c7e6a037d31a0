// The splash window: the module's picture, centred on the screen, for two
// seconds before the main window opens.
#pragma once

#include "winui/resource_module.h"

namespace k36::winui {

inline constexpr UINT kSplashMilliseconds = 2000;

// Modal: returns when the time is up.
void showSplash(const ResourceModule& module);

}  // namespace k36::winui
