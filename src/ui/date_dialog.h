// The date dialog: one format for both date 1 and date 2 elements.
#pragma once

#include "ui/format_dialog.h"

namespace k36::ui {

// Dialog 195: the eight date presets and an own format. The same object
// serves date 1 and date 2; only the title the window sets tells them apart.
class CDateDlg : public FormatDialog {
  Q_OBJECT

 public:
  explicit CDateDlg(const LanguageModule& module, QWidget* parent = nullptr);
};

}  // namespace k36::ui
