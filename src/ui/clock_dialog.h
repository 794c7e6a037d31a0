// The time dialog: the format of every time element.
#pragma once

#include "ui/format_dialog.h"

namespace k36::ui {

// Dialog 189: the two time presets and an own format. The window keeps one
// for the whole run, so the format chosen holds for every element placed.
class CClockDlg : public FormatDialog {
  Q_OBJECT

 public:
  explicit CClockDlg(const LanguageModule& module, QWidget* parent = nullptr);
};

}  // namespace k36::ui
