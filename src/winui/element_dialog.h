// What the element property dialogs share: a window of the layout table
// with the title the main window gives it, its look, its help page and the
// way out.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "shared/layout.h"
#include "winui/dialog_template.h"
#include "winui/layout_dialog.h"
#include "winui/resource_module.h"

namespace k36::winui {

// OK ends the dialog with IDOK; Cancel, Escape and the close box end it with
// IDCANCEL after onCancel. F1, and the help button where there is one, open
// the dialog's help page. The module must outlive the dialog.
class ElementDialog {
 public:
  ElementDialog(const ElementDialog&) = delete;
  ElementDialog& operator=(const ElementDialog&) = delete;

  // Shown at the next opening.
  void setTitle(std::wstring title) { m_title = std::move(title); }
  // Shows the dialog over owner until it is closed: IDOK or IDCANCEL, or -1
  // when the system cannot make it.
  INT_PTR runModal(HWND owner);

  INT_PTR handle(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

 protected:
  struct Help {
    int context;
    int control;  // the "&Hilfe" button, or 0 where the dialog has none
  };

  ElementDialog(const WindowLayout& layout, const ResourceModule& module, Help help);
  virtual ~ElementDialog() = default;

  HWND window() const { return m_window; }
  const WindowLayout& layout() const { return m_layout; }
  const ResourceModule& module() const { return m_module; }
  int helpContext() const { return m_help.context; }
  // The template's item of a control, for a dialog that needs another style
  // than the table gives its kind. Only before runModal.
  DialogItem& item(int control);

  // The controls exist and the look is on them.
  virtual void onInit() {}
  // A control's notification other than OK, Cancel and help.
  virtual void onCommand(int /*control*/, int /*notification*/) {}
  virtual void onCancel() {}
  // The colours of a static the dialog draws its own way, or nullptr for the
  // look's (WM_CTLCOLORSTATIC).
  virtual HBRUSH staticColours(HWND control, HDC dc);
  // Opens the help page of the dialog's context.
  virtual void showHelp();

 private:
  void command(int control, int notification);
  HBRUSH colours(HWND control, HDC dc);

  const WindowLayout& m_layout;
  const ResourceModule& m_module;
  Help m_help;
  std::wstring m_title;
  std::vector<DialogItem> m_items;
  HWND m_window = nullptr;       // while open
  LayoutLook* m_look = nullptr;  // while open: made for each opening
};

}  // namespace k36::winui
