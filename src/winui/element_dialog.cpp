// The element dialogs' template, messages and way out.
#include "winui/element_dialog.h"

#include <algorithm>

#include "shared/control_ids.h"
#include "winui/help_files.h"
#include "winui/modal_dialog.h"

namespace k36::winui {

ElementDialog::ElementDialog(const WindowLayout& layout, const ResourceModule& module, Help help)
    : m_layout(layout), m_module(module), m_help(help), m_items(layoutItems(layout, module)) {}

// The control must be among the template's items.
DialogItem& ElementDialog::item(int control) {
  return *std::find_if(m_items.begin(), m_items.end(),
                       [control](const DialogItem& item) { return item.id == control; });
}

// The look lives on this stack frame; m_look points at it only while winui::runModal runs, and
// both pointers are cleared once it returns.
INT_PTR ElementDialog::runModal(HWND owner) {
  // A look gives its tooltips to one dialog: each opening makes a new one.
  LayoutLook look(m_layout, m_module);
  m_look = &look;
  const INT_PTR result = winui::runModal(
      *this, buildDialogTemplate(layoutFrame(m_layout, m_title, kModalStyle), m_items), owner);
  m_window = nullptr;
  m_look = nullptr;
  return result;
}

INT_PTR ElementDialog::handle(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      m_window = dialog;
      m_look->apply(dialog);
      onInit();
      // TRUE lets the dialog manager give the first control the focus.
      return TRUE;
    case WM_COMMAND:
      command(LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_HELP:
      showHelp();
      return TRUE;
    case WM_CTLCOLORSTATIC:
      // For this message the brush is the result itself, not TRUE or FALSE.
      return reinterpret_cast<INT_PTR>(
          colours(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)));
    case WM_DPICHANGED:
      m_look->apply(dialog);
      // FALSE leaves the rest of the DPI change to the default handling.
      return FALSE;
    default:
      return FALSE;
  }
}

void ElementDialog::command(int control, int notification) {
  // OK ends the dialog without onCancel. Only Cancel calls it before ending.
  if (control == kCtlOk) {
    ::EndDialog(m_window, IDOK);
  } else if (control == kCtlCancel) {
    onCancel();
    ::EndDialog(m_window, IDCANCEL);
  } else if (m_help.control != 0 && control == m_help.control) {
    showHelp();
  } else {
    onCommand(control, notification);
  }
}

// The subclass's own colours come first; nullptr falls back to the look.
HBRUSH ElementDialog::colours(HWND control, HDC dc) {
  HBRUSH own = staticColours(control, dc);
  return own != nullptr ? own : m_look->staticColours(control, dc);
}

HBRUSH ElementDialog::staticColours(HWND, HDC) {
  return nullptr;
}

void ElementDialog::showHelp() {
  openHelp(m_window, m_module, m_help.context);
}

}  // namespace k36::winui
