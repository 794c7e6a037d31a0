// Making the main window's controls, showing the composer in them, and the
// places of the pointer and the focus.
#include "winui/composer_controls.h"

#include <algorithm>
#include <string>

#include "composer/hit_test.h"
#include "composer/palette_sources.h"
#include "platform/win32_text.h"
#include "shared/main_window_layout.h"
#include "winui/dialog_template.h"
#include "winui/picture_control.h"

namespace k36::winui {
namespace {

bool composesWithKeys(int control) {
  return sourceShownBy(control).has_value() || slotShownBy(control).has_value();
}

int slotControl(SlotRef slot) {
  return (slot.line == Line::A ? kCtlFirstSlotA : kCtlFirstSlotB) + slot.position - 1;
}

// How wide a text is in the control's font, and that font's average character.
SIZE textExtent(HWND control, const std::wstring& text, int& averageCharacter) {
  HDC dc = ::GetDC(control);
  const HGDIOBJ previous =
      ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE size{};
  ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(dc, &metrics);
  averageCharacter = metrics.tmAveCharWidth;
  ::SelectObject(dc, previous);
  ::ReleaseDC(control, dc);
  return size;
}

void resize(HWND control, const RECT& rect, int width) {
  ::SetWindowPos(control, nullptr, 0, 0, width, rect.bottom - rect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

ComposerControls::ComposerControls(const ResourceModule& module)
    : m_module(module), m_look(kMainWindowLayout, module) {}

std::vector<DWORD> ComposerControls::dialogTemplate(std::wstring title, DWORD style) const {
  std::vector<DialogItem> items = layoutItems(kMainWindowLayout, m_module);
  for (DialogItem& item : items) {
    item.style |= WS_CLIPSIBLINGS;
    if (!composesWithKeys(item.id)) continue;
    item.className = kPictureClass;
    item.style = WS_TABSTOP | WS_CLIPSIBLINGS;
    // A source is announced by its tooltip; a slot gets its name with the
    // composer's first record.
    const int tooltip = kMainWindowLayout.find(item.id)->text;
    if (tooltip != 0) item.caption = m_module.text(tooltip);
  }
  return buildDialogTemplate(layoutFrame(kMainWindowLayout, std::move(title), style), items);
}

// The dialog makes its first control the topmost; the group boxes go below
// the controls they frame, so that those, clipping their siblings, still show.
void ComposerControls::attach(HWND dialog) {
  m_dialog = dialog;
  m_look.apply(dialog);
  for (const LayoutControl& layout : kMainWindowLayout) {
    if (layout.kind == ControlKind::GroupBox)
      ::SetWindowPos(control(layout.id), HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // A button showing a picture is announced by its tooltip.
    if (layout.kind == ControlKind::IconButton)
      ::SetWindowTextW(control(layout.id), m_module.text(layout.text).c_str());
  }
  m_mark.create(dialog, kCtlFocusMark);
  m_outline.create(dialog, kCtlDragOutline);
  fitTexts();
}

void ComposerControls::rescale() {
  m_look.apply(m_dialog);
  fitTexts();
  markFocus(::GetFocus());
}

// The layout was drawn for a narrow dialog font and a preview font of its own
// size: the texts it shows must still show whole.
void ComposerControls::fitTexts() {
  fitCaption(kCtlRemainingCaptionA, kCtlRemainingA);
  fitCaption(kCtlRemainingCaptionB, kCtlRemainingB);
  fitPreview(kCtlPreviewA);
  fitPreview(kCtlPreviewB);
}

// A caption grows to show its whole text, and the counter beside it moves along.
void ComposerControls::fitCaption(int caption, int counter) {
  const HWND label = control(caption);
  int gap = 0;
  wchar_t text[256] = {};
  ::GetWindowTextW(label, text, 256);
  const LONG needed = textExtent(label, text, gap).cx;
  const RECT rect = rectOf(label);
  if (needed <= rect.right - rect.left) return;
  resize(label, rect, needed);
  const RECT beside = rectOf(control(counter));
  ::SetWindowPos(control(counter), nullptr, std::max(beside.left, rect.left + needed + gap),
                 beside.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A preview line is as wide as its layout says, or as a full line of its
// font with a character's room on each side when that needs more.
void ComposerControls::fitPreview(int preview) {
  const HWND line = control(preview);
  int margin = 0;
  const LONG needed = textExtent(line, std::wstring(kLineCapacity, L'M'), margin).cx + 2 * margin;
  const RECT rect = rectOf(line);
  if (needed > rect.right - rect.left) resize(line, rect, needed);
}

void ComposerControls::showSlot(const SlotShown& shown) {
  const int id = slotControl(shown.slot);
  if (picture(id) != shown.icon) m_look.showPicture(id, shown.icon);
  ::SetWindowTextW(control(id), platform::widenCp1252(shown.name).c_str());
}

void ComposerControls::showTrash(int icon) {
  if (picture(kCtlTrash) != icon) m_look.showPicture(kCtlTrash, icon);
}

void ComposerControls::showWarning(const WarningShown& warning) {
  ::SetDlgItemTextW(m_dialog, kCtlWarning, platform::widenCp1252(warning.text).c_str());
  ::ShowWindow(control(kCtlWarning), warning.visible ? SW_SHOWNA : SW_HIDE);
}

void ComposerControls::showLines(const LinesShown& lines) {
  for (Line line : kLines) {
    const std::size_t index = lineIndex(line);
    ::SetDlgItemTextW(m_dialog, line == Line::A ? kCtlRemainingA : kCtlRemainingB,
                      std::to_wstring(lines.remaining[index]).c_str());
    ::SetDlgItemTextW(m_dialog, line == Line::A ? kCtlPreviewA : kCtlPreviewB,
                      platform::widenCp1252(lines.rendered[index]).c_str());
  }
}

void ComposerControls::showCaption(const std::string& caption) {
  ::SetDlgItemTextW(m_dialog, kCtlGridGroup, platform::widenCp1252(caption).c_str());
}

// A button that goes off while it has the focus hands the focus on first,
// or the keyboard would reach nothing.
void ComposerControls::showNavigation(NavigationState state) {
  const struct {
    int id;
    bool on;
    int picture;
  } buttons[] = {
      {kCtlPrevious, state.previous, state.previous ? kIconPreviousEnabled : kIconPreviousDisabled},
      {kCtlNext, state.next, state.next ? kIconNextEnabled : kIconNextDisabled},
  };
  for (const auto& button : buttons) {
    const HWND window = control(button.id);
    if (!button.on && ::GetFocus() == window) ::SendMessageW(m_dialog, WM_NEXTDLGCTL, 0, FALSE);
    ::EnableWindow(window, button.on);
    if (picture(button.id) != button.picture) m_look.showPicture(button.id, button.picture);
  }
}

PointerPlace ComposerControls::placeAt(POINT client) const {
  // The pixels of four horizontal and eight vertical dialog units.
  RECT units{0, 0, 4, 8};
  ::MapDialogRect(m_dialog, &units);
  return k36::placeAt(DialogPoint{client.x * 4.0 / units.right, client.y * 8.0 / units.bottom});
}

PointerPlace ComposerControls::keyPlace(HWND focused) const {
  const int id =
      focused != nullptr && ::GetParent(focused) == m_dialog ? ::GetDlgCtrlID(focused) : 0;
  if (!composesWithKeys(id)) return PointerPlace{Target::Other, std::nullopt, 0, false};
  const LayoutControl& layout = *kMainWindowLayout.find(id);
  return k36::placeAt(DialogPoint{layout.x + layout.cx / 2.0, layout.y + layout.cy / 2.0});
}

HWND ComposerControls::keyControl(const PointerPlace& place) const {
  if (place.target == Target::TextBox) return control(kCtlTextBox);
  if (const auto slot = slotUnder(place)) return control(slotControl(*slot));
  if (const auto source = sourceAt(place.target)) return control(source->control);
  return nullptr;
}

RECT ComposerControls::rectOf(HWND window) const {
  RECT rect{};
  ::GetWindowRect(window, &rect);
  ::MapWindowPoints(nullptr, m_dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void ComposerControls::markFocus(HWND focused) {
  const bool marked = focused != nullptr && ::GetParent(focused) == m_dialog &&
                      composesWithKeys(::GetDlgCtrlID(focused));
  if (marked)
    m_mark.show(rectOf(focused));
  else
    m_mark.hide();
}

}  // namespace k36::winui
