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
  DWORD style;  // WS_CHILD | WS_VISIBLE are added
  int id;
  DialogRect rect;
  DWORD exStyle = 0;
};

struct DialogFrame {
  std::wstring title;
  DWORD style;  // DS_SHELLFONT is added: the system's dialog font, 8 points
  DialogRect rect;
  DWORD exStyle = 0;
};

// An extended template (DLGTEMPLATEEX) with its items, each on a 4-byte
// boundary, in a buffer whose start is 4-byte aligned as the dialog manager
// requires. Pass data() to CreateDialogIndirectParamW or DialogBoxIndirectParamW.
std::vector<DWORD> buildDialogTemplate(const DialogFrame& frame,
                                       const std::vector<DialogItem>& items);

}  // namespace k36::winui
