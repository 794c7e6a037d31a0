// The numbering dialog: how many digits of the running number an element prints.
#pragma once

#include "model/numbering_format.h"
#include "winui/element_dialog.h"

namespace k36::winui {

// Dialog 233: a list of the lengths 1 to 8. A length takes effect the moment
// it is selected, and Cancel does not take it back.
class NumberingDialog : public ElementDialog {
 public:
  explicit NumberingDialog(const ResourceModule& module);

  // The format shown at the next opening.
  void setFormat(const NumberingFormat& format) { m_format = format; }
  // The format with the length last selected, whether the dialog ended with OK or Cancel.
  const NumberingFormat& format() const { return m_format; }

 private:
  void onInit() override;
  void onCommand(int control, int notification) override;

  NumberingFormat m_format;
};

}  // namespace k36::winui
