// The main window's controls as the composer shows itself in them: made from
// the shared layout table, showing what the front door's records say, and
// telling where the pointer and the keyboard's focus are.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "composer/composer_update.h"
#include "composer/pointer_place.h"
#include "winui/frame_ring.h"
#include "winui/layout_dialog.h"
#include "winui/resource_module.h"

namespace k36::winui {

// The control numbers of the two rings drawn over the controls.
inline constexpr int kCtlFocusMark = 9801;
inline constexpr int kCtlDragOutline = 9802;

class ComposerControls {
 public:
  // The module must outlive the controls.
  explicit ComposerControls(const ResourceModule& module);

  // The main window's dialog template: the layout's controls, the palette
  // sources and the slots as pictures that take the keyboard focus, and
  // every control clipping its siblings, so the rings stay on top.
  std::vector<DWORD> dialogTemplate(std::wstring title, DWORD style) const;
  // From WM_INITDIALOG: fonts, pictures, tooltips, names and the rings.
  void attach(HWND dialog);
  // After WM_DPICHANGED: fonts and pictures made again for the new DPI.
  void rescale();

  void showSlot(const SlotShown& shown);
  void showTrash(int icon);
  void showWarning(const WarningShown& warning);
  // The counters and the preview lines.
  void showLines(const LinesShown& lines);
  // The grid's caption, "Abdruck  26" (Windows-1252).
  void showCaption(const std::string& caption);
  void showNavigation(NavigationState state);
  // The answer to WM_CTLCOLORSTATIC.
  HBRUSH colours(HWND control, HDC dc) const { return m_look.staticColours(control, dc); }
  // The number of the picture a control shows.
  int picture(int control) const { return m_look.picture(control); }

  // What lies under a point of the client area, by the layout's hit test in
  // the dialog's own units.
  PointerPlace placeAt(POINT client) const;
  // The place a focused control stands for, as the pointer reports it over
  // the control's middle; Other for one that is no palette source and no slot.
  PointerPlace keyPlace(HWND focused) const;
  // The source, slot or text box at a place; nullptr for any other.
  HWND keyControl(const PointerPlace& place) const;
  // A control's rectangle in the client area.
  RECT rectOf(HWND control) const;

  // The focus mark around a source or slot; nullptr takes it away.
  void markFocus(HWND control);
  void showOutline(const RECT& rect) { m_outline.show(rect); }
  void hideOutline() { m_outline.hide(); }

 private:
  HWND control(int id) const { return ::GetDlgItem(m_dialog, id); }
  void fitTexts();
  void fitCaption(int caption, int counter);
  void fitPreview(int preview);

  const ResourceModule& m_module;
  LayoutLook m_look;
  HWND m_dialog = nullptr;
  FrameRing m_mark{FrameRing::Look::FocusMark};
  FrameRing m_outline{FrameRing::Look::DragOutline};
};

}  // namespace k36::winui
