// The port dialog: its entries and preselection, what picking, typing and
// "&Default" make the selection, and its static texts in two columns. Needs
// a display.
#include "winui/port_dialog.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/win32_text.h"
#include "shared/control_ids.h"
#include "winui/dialog_driver.h"

namespace k36::test {
namespace {

using winui::PortDialog;

// These are the ports the dialog is offered. The tests expect USB to be listed before them.
const std::vector<std::string> kOffered = {"COM1", "COM3"};

// Collects every entry of the port combo box in list order, each read into a 64-character buffer.
std::vector<std::wstring> entriesOf(HWND dialog) {
  std::vector<std::wstring> entries;
  const auto count = ::SendDlgItemMessageW(dialog, kCtlPortChoice, CB_GETCOUNT, 0, 0);
  for (LRESULT index = 0; index < count; ++index) {
    wchar_t entry[64] = {};
    ::SendDlgItemMessageW(dialog, kCtlPortChoice, CB_GETLBTEXT, static_cast<WPARAM>(index),
                          reinterpret_cast<LPARAM>(entry));
    entries.emplace_back(entry);
  }
  return entries;
}

// CB_GETCURSEL gives the selected entry's index, or CB_ERR when nothing is selected.
LRESULT currentIndex(HWND dialog) {
  return ::SendDlgItemMessageW(dialog, kCtlPortChoice, CB_GETCURSEL, 0, 0);
}

// Maps the control's screen rectangle into the dialog's client coordinates so the positions of
// different controls can be compared.
RECT rectInDialog(HWND dialog, int control) {
  RECT rect{};
  ::GetWindowRect(::GetDlgItem(dialog, control), &rect);
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// Measures the control's text in pixels using the font the control draws with. The font is
// selected into the control's DC and the old object is restored before the DC is released.
int textWidth(HWND control) {
  wchar_t text[128] = {};
  const int length = ::GetWindowTextW(control, text, 128);
  HDC dc = ::GetDC(control);
  const HGDIOBJ old =
      ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE size{};
  ::GetTextExtentPoint32W(dc, text, length, &size);
  ::SelectObject(dc, old);
  ::ReleaseDC(control, dc);
  return size.cx;
}

class PortDialogTest : public ::testing::Test {
 protected:
  // Opens the dialog with the offered ports and an initial selection, lets
  // act play the user, and gives what the dialog chose.
  std::optional<std::string> choose(const std::string& initial, const DialogDriver::Action& act) {
    // The driver answers the window titled "Port Einstellungen" with act. The chooser call blocks
    // while the dialog runs and returns the choice, or nothing when the dialog is left without OK.
    DialogDriver user;
    user.when(L"Port Einstellungen", act);
    return m_dialog.chooser()(kOffered, initial);
  }

  PortDialog m_dialog{germanModule()};
};

// OK at once confirms what is shown, whatever the selection was: an empty one
// shows "USB", one that no entry begins with shows as typed text.
TEST_F(PortDialogTest, OffersUsbThenThePortsAndOkTakesWhatIsShown) {
  struct Case {
    std::string initial;
    LRESULT index;  // of the preselected entry
    std::wstring shown;
  };
  // The preselection ignores case and matches by prefix: "usb" picks USB, and "com" picks COM1 at
  // index 1, the first entry that begins with it. "COM7" begins no entry, so the index reads 0
  // while the box shows the typed COM7, and OK returns it.
  const Case cases[] = {
      {"USB", 0, L"USB"},  {"usb", 0, L"USB"}, {"COM3", 2, L"COM3"},
      {"com", 1, L"COM1"}, {"", 0, L"USB"},    {"COM7", 0, L"COM7"},  // not offered
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.initial);
    std::vector<std::wstring> entries;
    LRESULT index = -1;
    std::wstring shown;
    const std::optional<std::string> chosen = choose(c.initial, [&](HWND dialog) {
      entries = entriesOf(dialog);
      index = currentIndex(dialog);
      shown = itemText(dialog, kCtlPortChoice);
      press(dialog, kCtlOk);
    });
    EXPECT_EQ(entries, std::vector<std::wstring>({L"USB", L"COM1", L"COM3"}));
    EXPECT_EQ(index, c.index);
    EXPECT_EQ(shown, c.shown);
    // The returned choice is the text shown in the box, narrowed to UTF-8.
    EXPECT_EQ(chosen, platform::narrowUtf8(c.shown));
  }
}

TEST_F(PortDialogTest, PickingTypingAndDefaultMakeTheSelection) {
  struct Case {
    const char* name;
    DialogDriver::Action act;
    std::optional<std::string> chosen;
  };
  const Case cases[] = {
      {"picks the last entry",
       [](HWND dialog) {
         ::SendDlgItemMessageW(dialog, kCtlPortChoice, CB_SETCURSEL, 2, 0);
         press(dialog, kCtlOk);
       },
       "COM3"},
      {"types a port the system does not list",
       [](HWND dialog) {
         ::SetDlgItemTextW(dialog, kCtlPortChoice, L"COM12");
         press(dialog, kCtlOk);
       },
       "COM12"},
      {"presses Default",
       [](HWND dialog) {
         // Default moves both the list selection and the shown text back to USB, at index 0.
         press(dialog, kCtlPortDefault);
         EXPECT_EQ(currentIndex(dialog), 0);
         EXPECT_EQ(itemText(dialog, kCtlPortChoice), L"USB");
         press(dialog, kCtlOk);
       },
       "USB"},
      {"picks, then cancels",
       [](HWND dialog) {
         ::SendDlgItemMessageW(dialog, kCtlPortChoice, CB_SETCURSEL, 2, 0);
         press(dialog, kCtlCancel);
       },
       std::nullopt},
      {"picks, then leaves with Escape",
       [](HWND dialog) {
         ::SendDlgItemMessageW(dialog, kCtlPortChoice, CB_SETCURSEL, 2, 0);
         ::PostMessageW(::GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0);
       },
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case opens the dialog with COM1 preselected. Only the act decides the outcome.
    EXPECT_EQ(choose("COM1", c.act), c.chosen);
  }
}

TEST_F(PortDialogTest, LineSettingsStandInTwoColumns) {
  std::wstring title;
  std::vector<std::wstring> lines;
  std::set<LONG> valueLefts;
  choose("USB", [&](HWND dialog) {
    wchar_t text[64] = {};
    ::GetWindowTextW(dialog, text, 64);
    title = text;
    EXPECT_EQ(itemText(dialog, kCtlPortCaption), L"Seriell Port");
    EXPECT_EQ(itemText(dialog, kCtlPortSettingsGroup), L"Einstellungen Seriell Port");
    // The loop relies on the ids of the setting captions running consecutively from baud rate to
    // flow control. lineSettingValue maps each caption to its value control.
    for (int line = kCtlPortBaudRate; line <= kCtlPortFlowControl; ++line) {
      const int value = winui::lineSettingValue(line);
      lines.push_back(itemText(dialog, line) + L"|" + itemText(dialog, value));
      const RECT valueRect = rectInDialog(dialog, value);
      valueLefts.insert(valueRect.left);
      // Each caption's text must end left of where its value begins, and each value control must
      // be wide enough for its own text.
      EXPECT_LT(rectInDialog(dialog, line).left + textWidth(::GetDlgItem(dialog, line)),
                valueRect.left);
      EXPECT_GE(valueRect.right - valueRect.left, textWidth(::GetDlgItem(dialog, value)));
    }
    EXPECT_EQ(itemText(dialog, kCtlOk), L"&OK");
    EXPECT_EQ(itemText(dialog, kCtlCancel), L"&Abbrechen");
    EXPECT_EQ(itemText(dialog, kCtlPortDefault), L"&Default");
    press(dialog, kCtlCancel);
  });
  EXPECT_EQ(title, L"Port Einstellungen");
  EXPECT_EQ(lines,
            std::vector<std::wstring>({L"Baudrate:|9600", L"Datenbits:|8", L"Parit\u00E4t:|None",
                                       L"Stop bits:|1", L"Flusssteuerung:|Xon/Xoff"}));
  // The set keeps each distinct left edge once, so a size of 1 means every value starts at the
  // same x.
  EXPECT_EQ(valueLefts.size(), 1u) << "the values stand in one column";
}

}  // namespace
}  // namespace k36::test
