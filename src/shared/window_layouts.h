// Every window's layout by its name.
#pragma once

#include "shared/dialog_layouts.h"
#include "shared/layout.h"
#include "shared/main_window_layout.h"

namespace k36 {

// The function returns a layout with static storage. WindowName::Main, and any value outside the
// listed cases, falls through to the main window's layout.
inline const WindowLayout& windowLayout(WindowName name) {
  switch (name) {
    case WindowName::Time:
      return kTimeDialogLayout;
    case WindowName::Date:
      return kDateDialogLayout;
    case WindowName::Numbering:
      return kNumberingDialogLayout;
    case WindowName::Text:
      return kTextDialogLayout;
    case WindowName::Port:
      return kPortDialogLayout;
    case WindowName::Transfer:
      return kTransferDialogLayout;
    case WindowName::About:
      return kAboutBoxLayout;
    case WindowName::Main:
      break;
  }
  return kMainWindowLayout;
}

}  // namespace k36
