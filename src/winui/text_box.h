// The text box from which text elements are made: upper case, at most 20
// characters the stamp can print, a refused change undone.
#pragma once

#include <windows.h>

#include <string>

#include "session/palette.h"

namespace k36::winui {

// Every change of the box, typed, pasted or set by the program, passes the
// rule; a refused one puts the previous contents back with the caret at the
// end. The palette's text is always what the box shows, in Windows-1252.
class TextBox {
 public:
  // The palette must outlive the text box.
  explicit TextBox(Palette& palette) : m_palette(palette) {}

  // The dialog's edit control, from WM_INITDIALOG.
  void attach(HWND box);
  HWND window() const { return m_box; }

  void setContents(const std::string& text);
  // Puts text in the box and gives it the focus with the caret at the end.
  void putText(const std::string& text);
  // The box's EN_CHANGE.
  void changed();

 private:
  void show(const std::string& text, bool caretAtEnd);
  void caretToEnd();

  Palette& m_palette;
  HWND m_box = nullptr;
  bool m_showing = false;
};

}  // namespace k36::winui
