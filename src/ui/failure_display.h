// The red failure line beside an icon that the transfer dialog and the
// information box share, and the icon control they show it in.
#pragma once

#include <QColor>

#include "language/language_module.h"

class QLabel;
class QWidget;

namespace k36::ui {

inline constexpr int kDeviceIconPixels = 32;

inline const QColor kFailureColour(255, 50, 50);

// A plain-text label drawn in the failure colour, wrapping long texts.
QLabel* failureLabel(QWidget* parent);

// A label that shows one of the module's icons.
QLabel* iconLabel(QWidget* parent);
void showIcon(QLabel& label, const LanguageModule& module, int icon);

}  // namespace k36::ui
