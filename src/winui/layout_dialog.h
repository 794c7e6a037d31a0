// A window of the shared layout table as a Win32 dialog: the template the
// dialog manager makes its controls from, then what a template cannot say
// (fonts, pictures, tooltips, colours) put on them once they exist.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shared/layout.h"
#include "winui/dialog_template.h"
#include "winui/owned_handles.h"
#include "winui/resource_module.h"

namespace k36::winui {

// One item per control of the layout, in its order, each with the module's
// caption; pictures are left for LayoutLook.
std::vector<DialogItem> layoutItems(const WindowLayout& layout, const ResourceModule& module);

// The frame at the layout's size and font, with the module's title for the window.
DialogFrame layoutFrame(const WindowLayout& layout, std::wstring title, DWORD style);

// The whole template for CreateDialogIndirectParamW or DialogBoxIndirectParamW.
std::vector<DWORD> layoutTemplate(const WindowLayout& layout, const ResourceModule& module,
                                  std::wstring title, DWORD style);

// The fonts, pictures, tooltips and colours of a dialog made from a layout.
// Owns what it gives the controls, so it must live as long as the dialog.
class LayoutLook {
 public:
  LayoutLook(const WindowLayout& layout, const ResourceModule& module);

  // Call from WM_INITDIALOG, and again after WM_DPICHANGED: fonts and
  // pictures are made for the dialog's present DPI, each picture control
  // showing what it showed before, or at first its layout's picture.
  void apply(HWND dialog);
  // Shows another picture on an icon or an icon button.
  void showPicture(int control, int picture);
  // The number of the picture a control shows; 0 for none.
  int picture(int control) const;
  // The answer to WM_CTLCOLORSTATIC: the brush for a red text or a preview
  // line (with the text colour set on dc), or nullptr for the system's own.
  HBRUSH staticColours(HWND control, HDC dc) const;
  // The picture's side in pixels for the control at the dialog's DPI.
  int pictureSide(int control) const;
  // The font made for the hints, or the dialog's own.
  HFONT font(unsigned hints) const;

 private:
  void makeFonts();
  void showPictures();
  HICON icon(int picture, int side);
  void addTooltips();

  const WindowLayout& m_layout;
  const ResourceModule& m_module;
  HWND m_dialog = nullptr;
  OwnedFont m_fixed;
  OwnedFont m_fixedBold;
  OwnedFont m_bold;
  OwnedBrush m_previewBrush;
  OwnedWindow m_tooltips;
  // Each picture loaded once per size, however many controls show it: the
  // grid's forty slots mostly show the same one.
  std::map<std::pair<int, int>, OwnedIcon> m_icons;  // by number and side
  std::map<int, int> m_numbers;                      // the pictures' numbers, by control
};

}  // namespace k36::winui
