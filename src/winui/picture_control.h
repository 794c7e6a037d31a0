// The main window's palette sources and grid slots: a picture that takes the
// keyboard focus, is named for screen readers by its window text, and hands
// the pointer on to its dialog, which hit-tests the whole window in one place.
#pragma once

#include <windows.h>

namespace k36::winui {

// The class a dialog template names for these controls.
inline constexpr const wchar_t* kPictureClass = L"K36Picture";

// Sent to the dialog as WM_COMMAND notifications (the high word of wParam)
// when the picture gains or loses the keyboard focus.
inline constexpr WORD kPictureFocused = 0x0100;
inline constexpr WORD kPictureUnfocused = 0x0101;

// Registers the class for the program's module once; true when it is there.
// The picture is set and read as a static's: STM_SETICON and STM_GETICON.
bool registerPictureClass();

}  // namespace k36::winui
