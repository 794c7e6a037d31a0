// The port dialog's controls, from its layout, and its selection.
#include "winui/port_dialog.h"

#include <algorithm>

#include "platform/win32_text.h"
#include "shared/control_ids.h"
#include "shared/dialog_layouts.h"
#include "shared/resource_ids.h"
#include "winui/help_files.h"
#include "winui/modal_dialog.h"

namespace k36::winui {
namespace {

// The fixed line settings, one line each, for information only.
constexpr int kLineSettings[] = {kCtlPortBaudRate, kCtlPortDataBits, kCtlPortParity,
                                 kCtlPortStopBits, kCtlPortFlowControl};

// The buffer is one character longer to hold the terminating zero. It is then cut to the count
// GetWindowTextW copied, so a window with no text gives an empty string.
std::wstring windowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), int(text.size()))));
  return text;
}

// Strips spaces only, not tabs. For example, "   9600 " gives "9600"; an empty string or one made
// only of spaces gives an empty string.
std::wstring trimmed(const std::wstring& text) {
  const std::size_t first = text.find_first_not_of(L' ');
  if (first == std::wstring::npos) return {};
  return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

// A width in dialog units, in the dialog's pixels.
int pixelsAcross(HWND dialog, int units) {
  // MapDialogRect converts dialog units, which depend on the dialog's font, into pixels; only the
  // right edge is needed for a width.
  RECT rect{0, 0, units, 0};
  ::MapDialogRect(dialog, &rect);
  return rect.right;
}

// GetWindowRect gives screen coordinates; mapping both corner points turns them into the dialog's
// client coordinates.
RECT rectInDialog(HWND dialog, HWND control) {
  RECT rect{};
  ::GetWindowRect(control, &rect);
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// The text is measured with the dialog's own font selected. The previous object is selected back
// before the device context is released.
int textWidth(HWND dialog, const std::wstring& text) {
  HDC dc = ::GetDC(dialog);
  const HGDIOBJ old =
      ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(dialog, WM_GETFONT, 0, 0)));
  SIZE size{};
  ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  ::SelectObject(dc, old);
  ::ReleaseDC(dialog, dc);
  return size.cx;
}

}  // namespace

PortDialog::PortDialog(const ResourceModule& module)
    : m_module(module), m_look(kPortDialogLayout, module) {}

std::optional<std::string> PortDialog::choose(const std::vector<std::string>& offered,
                                              const std::string& initial) {
  m_offered = offered;
  m_selection = initial;
  // m_selection changes only in takeSelection, which runs on OK. Cancel, and the -1 that runModal
  // returns when the system refuses, both give nullopt.
  if (runModal(*this, kPortDialogLayout, m_module, m_owner) != IDOK) return std::nullopt;
  return m_selection;
}

PortChooser PortDialog::chooser() {
  // The chooser captures this, so it must not be called after the dialog object is gone.
  return [this](const std::vector<std::string>& offered, const std::string& initial) {
    return choose(offered, initial);
  };
}

INT_PTR PortDialog::handle(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      // FALSE stops the system from moving the focus to a control of its own choosing.
      onInit(dialog);
      // The focus is set: on the drop-down.
      return FALSE;
    case WM_COMMAND:
      // Only the control ID in the low word is used; the notification code is ignored.
      onCommand(LOWORD(wParam));
      return TRUE;
    case WM_HELP:
      openHelp(dialog, m_module, kHelpPortSettings);
      return TRUE;
    case WM_CTLCOLORSTATIC:
      return staticColoursAnswer(m_look, wParam, lParam);
    default:
      return FALSE;
  }
}

// m_dialog is stored first because every helper called here reads it.
void PortDialog::onInit(HWND dialog) {
  m_dialog = dialog;
  m_look.apply(dialog);
  splitLineSettings();
  fillChoices();
  ::SetFocus(::GetDlgItem(dialog, kCtlPortChoice));
}

void PortDialog::onCommand(int command) {
  switch (command) {
    case kCtlOk:
      // The text is read before EndDialog, while the drop-down still exists.
      takeSelection();
      ::EndDialog(m_dialog, IDOK);
      break;
    case kCtlCancel:
      ::EndDialog(m_dialog, IDCANCEL);
      break;
    case kCtlPortDefault:
      ::SendDlgItemMessageW(m_dialog, kCtlPortChoice, CB_SETCURSEL, 0, 0);
      break;
    default:
      break;
  }
}

void PortDialog::fillChoices() {
  HWND choice = ::GetDlgItem(m_dialog, kCtlPortChoice);
  const auto add = [choice](std::string_view port) {
    const std::wstring shown = platform::widenUtf8(port);
    ::SendMessageW(choice, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
  };
  // USB always comes first, which makes index 0 the target of both the default button and an empty
  // selection.
  add(kUsbSelection);
  for (const std::string& port : m_offered) add(port);
  // An empty selection skips the search and selects index 0 (USB). Because the search matches by
  // prefix, an initial "COM1" with only "COM10" offered preselects "COM10".
  const std::wstring selection = platform::widenUtf8(m_selection);
  // Finds the first entry that begins with the text, ignoring case.
  const LRESULT found = selection.empty()
                            ? 0
                            : ::SendMessageW(choice, CB_FINDSTRING, static_cast<WPARAM>(-1),
                                             reinterpret_cast<LPARAM>(selection.c_str()));
  ::SendMessageW(choice, CB_SETCURSEL, found == CB_ERR ? 0 : static_cast<WPARAM>(found), 0);
  // When nothing matches, the typed port replaces the text shown, so OK hands back that text
  // rather than USB.
  if (found == CB_ERR) ::SetWindowTextW(choice, selection.c_str());
}

void PortDialog::takeSelection() {
  // Reads the drop-down's text, not its selected index, so a typed port counts too; the text is
  // converted back to UTF-8.
  m_selection = platform::narrowUtf8(windowText(::GetDlgItem(m_dialog, kCtlPortChoice)));
}

// Each caption names a setting and its value ("Baudrate:   9600"); the names
// stand in one column and the values in a second one just right of the
// longest name, whatever the language and the font.
void PortDialog::splitLineSettings() {
  struct Row {
    HWND name;
    std::wstring value;
  };
  std::vector<Row> rows;
  int nameWidth = 0;
  for (const int line : kLineSettings) {
    HWND name = ::GetDlgItem(m_dialog, line);
    const std::wstring caption = windowText(name);
    const std::size_t colon = caption.find(L':');
    // The label keeps the colon. For example, "Baudrate:   9600" gives the label "Baudrate:" and
    // the value "9600". A caption with no colon gets an empty label, and the whole caption becomes
    // the value.
    const std::wstring label = caption.substr(0, colon == std::wstring::npos ? 0 : colon + 1);
    ::SetWindowTextW(name, label.c_str());
    nameWidth = std::max(nameWidth, textWidth(m_dialog, label));
    rows.push_back({name, trimmed(caption.substr(label.size()))});
  }
  // The value statics are created here, so they are given the dialog's font explicitly.
  const auto font = ::SendMessageW(m_dialog, WM_GETFONT, 0, 0);
  const int gap = pixelsAcross(m_dialog, dialog_layouts::kPortValueGap);
  const int leastWidth = pixelsAcross(m_dialog, dialog_layouts::kPortValueMinWidth);
  for (const Row& row : rows) {
    const RECT rect = rectInDialog(m_dialog, row.name);
    const int height = rect.bottom - rect.top;
    // For example, a name at left 10, with the longest label 60 px wide and a gap of 6 px, puts
    // the values at x = 76 and makes the name control 66 px wide.
    const int valueLeft = rect.left + nameWidth + gap;
    ::MoveWindow(row.name, rect.left, rect.top, valueLeft - rect.left, height, FALSE);
    const int id = lineSettingValue(::GetDlgCtrlID(row.name));
    // Each value extends to the old right edge of its name control, but is never narrower than
    // kPortValueMinWidth; its ID is the name's ID plus 100.
    HWND value = ::CreateWindowExW(
        0, L"STATIC", row.value.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX,
        valueLeft, rect.top, std::max(leastWidth, static_cast<int>(rect.right) - valueLeft), height,
        m_dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleW(nullptr),
        nullptr);
    ::SendMessageW(value, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
  }
}

}  // namespace k36::winui
