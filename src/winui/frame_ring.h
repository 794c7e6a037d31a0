// A frame drawn over the main window's controls: the mark around the palette
// source or slot that has the keyboard focus, and the dotted outline that
// follows the pointer while an element is dragged.
#pragma once

#include <windows.h>

namespace k36::winui {

// A child window whose shape is only its ring, above every other control;
// the pointer passes through it to what lies below. The controls below it
// must clip their siblings, or their painting would cover it.
class FrameRing {
 public:
  enum class Look {
    FocusMark,    // a thick frame in the selection colour, just outside the control
    DragOutline,  // a dotted line on the control's edge
  };

  // Registers the window class once for the program's module.
  static bool registerClass();

  explicit FrameRing(Look look) : m_look(look) {}

  // Made hidden, as a child of the dialog with this control number; it goes
  // with the dialog.
  bool create(HWND dialog, int id);
  // Around a control's rectangle in the dialog's client coordinates.
  void show(const RECT& control);
  void hide();

 private:
  Look m_look;
  HWND m_window = nullptr;
  SIZE m_shape{};  // the size the ring's shape was made for
};

}  // namespace k36::winui
