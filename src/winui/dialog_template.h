// Dialog templates built in memory from a list of controls in dialog units,
// so every window and dialog is laid out from one table instead of a
// resource script per language.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace k36::winui {

// A rectangle in dialog units.
struct DialogRect {
  short x;
  short y;
  short width;
  short height;
};

struct DialogItem {
  std::wstring className;  // "BUTTON", "STATIC", or a class registered beforehand
  std::wstring caption;
  DWORD style;  // WS_CHILD is added, and WS_VISIBLE unless hidden
  int id;
  DialogRect rect;
  DWORD exStyle = 0;
  bool hidden = false;
};

struct DialogFrame {
  std::wstring title;
  DWORD style;  // DS_SHELLFONT is added: the system's dialog font
  DialogRect rect;
  DWORD exStyle = 0;
  WORD pointSize = 8;  // of that font, which sets the dialog units
};

// An extended template (DLGTEMPLATEEX) with its items, each on a 4-byte
// boundary, in a buffer whose start is 4-byte aligned as the dialog manager
// requires. Pass data() to CreateDialogIndirectParamW or DialogBoxIndirectParamW.
std::vector<DWORD> buildDialogTemplate(const DialogFrame& frame,
                                       const std::vector<DialogItem>& items);

}  // namespace k36::winui
