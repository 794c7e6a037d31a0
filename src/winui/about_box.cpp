// The information box's controls and the device query behind them.
#include "winui/about_box.h"

#include "platform/win32_text.h"
#include "shared/control_ids.h"
#include "shared/dialog_layouts.h"
#include "shared/resource_ids.h"
#include "shared/string_ids.h"
#include "winui/help_files.h"
#include "winui/modal_dialog.h"
#include "winui/wait_cursor.h"

namespace k36::winui {
namespace {

// The connection of adapter mode, the same in every language.
constexpr const wchar_t* kUsbConnection = L"USB";

// The labels and values the failure display hides, in pairs.
constexpr int kDeviceValues[] = {kCtlAboutFirmwareLabel,       kCtlAboutFirmware,
                                 kCtlAboutSpecialProgramLabel, kCtlAboutSpecialProgram,
                                 kCtlAboutBootwareLabel,       kCtlAboutBootware};

}  // namespace

AboutBox::AboutBox(const ResourceModule& module, SettingsStore& settings, PortRoots roots)
    : m_module(module),
      m_settings(settings),
      m_roots(std::move(roots)),
      m_portDialog(module),
      m_look(kAboutBoxLayout, module) {}

void AboutBox::run(HWND owner) {
  m_portDialog.setOwner(owner);
  PortDiscovery discovery(m_roots);
  DeviceInfo info;
  {
    const WaitCursor waiting;
    info = queryDeviceInfo(discovery, m_settings, m_portDialog.chooser());
  }
  show(owner, info);
}

void AboutBox::show(HWND owner, const DeviceInfo& info) {
  m_info = info;
  runModal(*this, kAboutBoxLayout, m_module, owner);
}

INT_PTR AboutBox::handle(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      onInit(dialog);
      return TRUE;
    case WM_COMMAND:
      // OK, Enter, Escape and the close box all end the box.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) ::EndDialog(dialog, IDOK);
      return TRUE;
    case WM_HELP:
      openHelp(dialog, m_module, kHelpAbout);
      return TRUE;
    case WM_CTLCOLORSTATIC:
      return staticColoursAnswer(m_look, wParam, lParam);
    default:
      return FALSE;
  }
}

void AboutBox::onInit(HWND dialog) {
  m_dialog = dialog;
  m_look.apply(dialog);
  const auto show = [dialog](int control, const std::wstring& text) {
    ::SetDlgItemTextW(dialog, control, text.c_str());
  };
  show(kCtlAboutConnection, m_info.usbConnection ? kUsbConnection : m_module.text(kStrSerial));
  show(kCtlAboutPort, platform::widenUtf8(m_info.portName));
  // The failure line lies over the values: shown, even empty, it would
  // paint over them.
  ::ShowWindow(::GetDlgItem(dialog, kCtlAboutFailure), SW_HIDE);
  if (!m_info.versions) {
    showFailure();
    return;
  }
  show(kCtlAboutFirmware, platform::widenCp1252(m_info.versions->firmware));
  show(kCtlAboutSpecialProgram, platform::widenCp1252(m_info.versions->specialProgram));
  show(kCtlAboutBootware, platform::widenCp1252(m_info.versions->bootware));
}

void AboutBox::showFailure() {
  for (const int control : kDeviceValues) ::ShowWindow(::GetDlgItem(m_dialog, control), SW_HIDE);
  ::SetDlgItemTextW(m_dialog, kCtlAboutFailure, m_module.text(kStrNotConnected).c_str());
  ::ShowWindow(::GetDlgItem(m_dialog, kCtlAboutFailure), SW_SHOWNA);
  m_look.showPicture(kCtlDeviceIcon, kIconError);
}

}  // namespace k36::winui
