// Registering a window class of the program's own once, however many
// windows of it are made and whoever makes the first.
#pragma once

#include <windows.h>

namespace k36::winui {

// True when the class of type's name is registered now, by this call or an
// earlier one; the fields of a later call are then not looked at.
inline bool registerClassOnce(const WNDCLASSEXW& type) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  if (::GetClassInfoExW(type.hInstance, type.lpszClassName, &existing)) return true;
  return ::RegisterClassExW(&type) != 0;
}

}  // namespace k36::winui
