// A window of the layout table shown as a modal dialog whose messages go to
// one object: the dialog classes keep their handlers as members.
#pragma once

#include <windows.h>

#include <vector>

#include "shared/caption_ids.h"
#include "shared/layout.h"
#include "winui/layout_dialog.h"
#include "winui/resource_module.h"

namespace k36::winui {

// Hands each message to handler.handle(dialog, message, wParam, lParam);
// the handler comes with WM_INITDIALOG and stays in the dialog's user data.
template <class Handler>
INT_PTR CALLBACK dispatchTo(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
  auto* handler = reinterpret_cast<Handler*>(::GetWindowLongPtrW(dialog, DWLP_USER));
  return handler == nullptr ? FALSE : handler->handle(dialog, message, wParam, lParam);
}

// The frame every modal dialog of the program has: a caption with the close
// box, centred, over the owner, which it disables until it ends.
inline constexpr DWORD kModalStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;

// Shows the dialog of the template over owner until it ends; what EndDialog
// was given, or -1 when the system refused.
template <class Handler>
INT_PTR runModal(Handler& handler, const std::vector<DWORD>& dialogTemplate, HWND owner) {
  return ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr),
                                   reinterpret_cast<const DLGTEMPLATE*>(dialogTemplate.data()),
                                   owner, dispatchTo<Handler>, reinterpret_cast<LPARAM>(&handler));
}

// The layout's window with the module's title.
template <class Handler>
INT_PTR runModal(Handler& handler, const WindowLayout& layout, const ResourceModule& module,
                 HWND owner) {
  return runModal(
      handler,
      layoutTemplate(layout, module, module.caption(layout.dialog, kTitleCaption), kModalStyle),
      owner);
}

// The answer a dialog procedure gives to WM_CTLCOLORSTATIC: the look's
// brush, or FALSE for the system's own colours.
inline INT_PTR staticColoursAnswer(const LayoutLook& look, WPARAM wParam, LPARAM lParam) {
  HBRUSH brush = look.staticColours(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam));
  return reinterpret_cast<INT_PTR>(brush);
}

}  // namespace k36::winui
