// The splash window: the module's picture, centred on the screen, for two
// seconds before the main window opens.
#pragma once

#include "winui/resource_module.h"
#include "winui/start_measurement.h"

namespace k36::winui {

inline constexpr UINT kSplashMilliseconds = 2000;

// Modal: returns when the time is up, or, while the start is measured, as
// soon as the splash has painted once.
void showSplash(const ResourceModule& module, const StartMeasurement* measurement);

}  // namespace k36::winui
