// The red failure line beside an icon that the transfer dialog and the
// information box share, and the icon control they show it in.
#pragma once

#include <QColor>

#include "language/language_module.h"

class QLabel;
class QWidget;

namespace k36::ui {

// The control that shows icon 264 at first and the error icon after a failure.
inline constexpr int kCtlDeviceIcon = 1268;
inline constexpr int kDeviceIconPixels = 32;

inline const QColor kFailureColour(255, 50, 50);

// A plain-text label drawn in the failure colour, wrapping long texts.
QLabel* failureLabel(QWidget* parent);

// A label that shows one of the module's icons.
QLabel* iconLabel(QWidget* parent);
void showIcon(QLabel& label, const LanguageModule& module, int icon);

}  // namespace k36::ui
