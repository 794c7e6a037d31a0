// The numbering dialog's length list, from its layout.
#include "winui/numbering_dialog.h"

#include <string>

#include "shared/dialog_layouts.h"
#include "shared/resource_ids.h"

namespace k36::winui {

NumberingDialog::NumberingDialog(const ResourceModule& module)
    : ElementDialog(kNumberingDialogLayout, module, Help{kHelpNumbering, 0}) {
  // A list to choose from, not a box to type a length into.
  item(kCtlNumberingLengths).style = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
}

// The list shows the length of the format at hand; showing it selects nothing,
// so a format written by hand stays as it is until the user picks a length.
void NumberingDialog::onInit() {
  HWND list = ::GetDlgItem(window(), kCtlNumberingLengths);
  for (const NumberingLength& length : numberingLengths()) {
    const std::wstring digits(length.digits.begin(), length.digits.end());
    ::SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(digits.c_str()));
  }
  ::SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(m_format.lengthIndex()), 0);
}

void NumberingDialog::onCommand(int control, int notification) {
  if (control != kCtlNumberingLengths || notification != CBN_SELCHANGE) return;
  const LRESULT index = ::SendDlgItemMessageW(window(), kCtlNumberingLengths, CB_GETCURSEL, 0, 0);
  m_format.selectNumberingLength(static_cast<int>(index));
}

}  // namespace k36::winui
