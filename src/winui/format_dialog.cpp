// The time and date dialogs: controls from their layouts, wired to the model.
#include "winui/format_dialog.h"

#include <string>
#include <string_view>

#include "platform/win32_text.h"
#include "shared/dialog_layouts.h"
#include "shared/resource_ids.h"

namespace k36::winui {
namespace {

// The status line is red when the model judges the format wrong and blue otherwise.
constexpr COLORREF kWrongColour = RGB(255, 50, 50);
constexpr COLORREF kOtherColour = RGB(50, 50, 255);

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16");

// A view over the same characters, not a copy: it is valid only while text lives.
std::u16string_view utf16(std::wstring_view text) {
  return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

std::wstring wide(std::u16string_view text) {
  return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}

const WindowLayout& layoutOf(FormatKind kind) {
  return kind == FormatKind::Time ? kTimeDialogLayout : kDateDialogLayout;
}

// GetWindowTextLengthW excludes the terminator, so one is added. For example, "hh:mm" gives length
// 5 and a buffer of 6; the 5 characters copied set the final size.
std::wstring controlText(HWND control) {
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      ::GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

// Time pairs kHelpTime with its help button kCtlTimeHelp; date pairs kHelpDate with kCtlDateHelp.
FormatDialog::FormatDialog(const ResourceModule& module, FormatKind kind)
    : ElementDialog(
          layoutOf(kind), module,
          kind == FormatKind::Time ? Help{kHelpTime, kCtlTimeHelp} : Help{kHelpDate, kCtlDateHelp}),
      m_model(kind) {}

// The model opens first, so the buttons and the box show the state of this opening.
void FormatDialog::onInit() {
  m_model.open();
  showChoices();
  showOwnFormatBox();
}

void FormatDialog::onCommand(int control, int notification) {
  if (control == kCtlOwnFormatBox) {
    // SetDlgItemTextW in showOwnFormatBox also raises EN_CHANGE; m_filling drops it, so only typed
    // text reaches the model.
    if (notification == EN_CHANGE && !m_filling) ownFormatEdited();
    return;
  }
  const LayoutControl* found = layout().find(control);
  // Only the layout's radio buttons, and only their clicks, choose a preset.
  if (found != nullptr && found->kind == ControlKind::RadioButton && notification == BN_CLICKED)
    choiceClicked(control);
}

void FormatDialog::choiceClicked(int control) {
  // Choosing the own format keeps the box's text as it is, enables it and moves the focus into it;
  // WM_NEXTDLGCTL with TRUE takes the window handle in wParam.
  if (control == kOwnFormatControl) {
    m_model.chooseOwnFormat();
    showChoices();
    HWND box = ::GetDlgItem(window(), kCtlOwnFormatBox);
    ::EnableWindow(box, TRUE);
    ::SendMessageW(window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(box), TRUE);
    return;
  }
  // A preset refills the box from the model, replacing whatever was typed.
  m_model.choosePreset(control);
  showChoices();
  showOwnFormatBox();
}

void FormatDialog::ownFormatEdited() {
  const std::wstring text = controlText(::GetDlgItem(window(), kCtlOwnFormatBox));
  // m_typed keeps the typed text for the status line, while the model judges only its checkBytes.
  m_typed = TypedFormat(utf16(text));
  m_model.ownFormatEdited(m_typed.checkBytes());
  showStatus();
}

// Exactly the model's choice is checked, whatever the buttons did themselves.
void FormatDialog::showChoices() {
  for (const LayoutControl& control : layout())
    if (control.kind == ControlKind::RadioButton)
      ::CheckDlgButton(window(), control.id,
                       control.id == m_model.checkedControl() ? BST_CHECKED : BST_UNCHECKED);
}

// The model has filled the box and checked its text already; the control only
// follows, without checking it a second time.
void FormatDialog::showOwnFormatBox() {
  // The model's text is in code page 1252 and is widened for the control.
  const std::wstring text = platform::widenCp1252(m_model.ownFormatText());
  m_typed = TypedFormat(utf16(text));
  m_filling = true;
  ::SetDlgItemTextW(window(), kCtlOwnFormatBox, text.c_str());
  m_filling = false;
  ::EnableWindow(::GetDlgItem(window(), kCtlOwnFormatBox), m_model.isOwnFormatEnabled());
  showStatus();
}

void FormatDialog::showStatus() {
  // The status combines the model's status line with the typed format, worded from the module's
  // strings.
  const std::wstring text = wide(m_typed.statusText(m_model.statusLine(), module().strings()));
  HWND status = ::GetDlgItem(window(), kCtlFormatStatus);
  ::SetWindowTextW(status, text.c_str());
  // Shown at once, key by key, even while the user keeps typing.
  ::RedrawWindow(status, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

HBRUSH FormatDialog::staticColours(HWND control, HDC dc) {
  // Every static but the status line gets the look's colours. The status text is drawn
  // transparently over the button-face brush.
  if (::GetDlgCtrlID(control) != kCtlFormatStatus) return nullptr;
  ::SetTextColor(dc, m_model.wrong() ? kWrongColour : kOtherColour);
  ::SetBkMode(dc, TRANSPARENT);
  return ::GetSysColorBrush(COLOR_BTNFACE);
}

}  // namespace k36::winui
