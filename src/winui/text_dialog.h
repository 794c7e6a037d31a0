// The allowed-characters dialog: what a text element may hold. It changes nothing.
#pragma once

#include "winui/element_dialog.h"

namespace k36::winui {

// Dialog 203, made for one opening: the text character set in four lines
// and an OK button.
class TextDialog : public ElementDialog {
 public:
  explicit TextDialog(const ResourceModule& module);
};

}  // namespace k36::winui
