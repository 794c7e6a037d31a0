// The mouse over the composer: places for the front door, the pointer held
// and the pressed control outlined while a drag is in flight, the cursor,
// and the context menu.
#include <optional>

#include "winui/main_frame.h"

namespace k36::winui {

void MainFrame::leftPressed(POINT point) {
  m_lastPoint = point;
  m_pressPlace = m_controls.placeAt(point);
  mirror(m_composer.pointerDown(m_pressPlace, paletteValues()));
}

void MainFrame::pointerMoved(POINT point) {
  if (m_holdingPointer) {
    ::OffsetRect(&m_outline, point.x - m_lastPoint.x, point.y - m_lastPoint.y);
    m_lastPoint = point;
    m_controls.showOutline(m_outline);
  }
  mirror(m_composer.pointerMove(m_controls.placeAt(point)));
  // No WM_SETCURSOR comes while the pointer is held.
  keepCursor();
}

void MainFrame::leftReleased(POINT point) {
  mirror(m_composer.pointerUp(m_controls.placeAt(point)));
}

// The second press of a double-click starts no drag: it only asks for the
// source's dialog.
void MainFrame::doubleClicked(POINT point) {
  mirror(m_composer.doubleClick(m_controls.placeAt(point)));
}

void MainFrame::rightPressed(POINT point) {
  const ComposerUpdate update = m_composer.contextMenu(m_controls.placeAt(point));
  mirror(update);
  if (!update.menu) return;
  ::ClientToScreen(window(), &point);
  popMenu(*update.menu, point);
}

void MainFrame::popMenu(const MenuEntry& entry, POINT screen) {
  const OwnedMenu menu(::CreatePopupMenu());
  ::AppendMenuW(menu.get(), MF_STRING | (entry.enabled ? 0 : MF_GRAYED),
                static_cast<UINT_PTR>(entry.command), m_module.text(entry.textId).c_str());
  const BOOL chosen =
      ::TrackPopupMenu(menu.get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD,
                       screen.x, screen.y, 0, window(), nullptr);
  mirror(m_composer.menuClosed(chosen == entry.command ? std::optional<int>(entry.command)
                                                       : std::nullopt));
}

// All pointer messages come to the window until the release, wherever the
// pointer goes; the outline starts on the control that was pressed.
void MainFrame::holdPointer(bool hold) {
  // Cleared first: letting the capture go reports its loss.
  m_holdingPointer = hold;
  if (!hold) {
    ::ReleaseCapture();
    m_controls.hideOutline();
    return;
  }
  ::SetCapture(window());
  const HWND pressed = m_controls.keyControl(m_pressPlace);
  if (pressed == nullptr) return;
  m_outline = m_controls.rectOf(pressed);
  m_controls.showOutline(m_outline);
}

// Another window took the pointer in the middle of a drag.
void MainFrame::captureLost() {
  if (m_holdingPointer) mirror(m_composer.focusLost());
}

// The drag's cursor holds over every control until the drag ends.
void MainFrame::showCursor(int cursor) {
  m_cursorShown = cursor;
  if (cursor == kCursorNone) {
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    return;
  }
  OwnedCursor& loaded = m_cursors[cursor];
  if (!loaded) loaded = m_module.cursor(cursor);
  ::SetCursor(loaded.get());
}

// True when the module's cursor of a drag is shown; false leaves the
// cursor to the control under the pointer.
bool MainFrame::keepCursor() {
  if (m_cursorShown == kCursorNone) return false;
  ::SetCursor(m_cursors[m_cursorShown].get());
  return true;
}

}  // namespace k36::winui
