// The main window's frame: menu, keys, help and the way out.
#include "winui/main_frame.h"

#include "shared/caption_ids.h"
#include "shared/control_ids.h"
#include "shared/resource_ids.h"
#include "winui/dialog_template.h"
#include "winui/help_files.h"

namespace k36::winui {
namespace {

// The main window's size in dialog units, as the Linux window has it.
constexpr DialogRect kMainRect{0, 0, 560, 310};
// F1 opens the main window's help page.
constexpr WORD kCmdWindowHelp = kCmdHelp + 1000;

}  // namespace

MainFrame::MainFrame(const ResourceModule& module, Session& session)
    : m_module(module), m_session(session), m_device(module, session) {}

OwnedMenu MainFrame::buildMenu() const {
  const auto caption = [this](CaptionId id) { return m_module.caption(id.dialog, id.control); };
  const auto entry = [&](HMENU menu, CaptionId id, bool available) {
    ::AppendMenuW(menu, MF_STRING | (available ? 0 : MF_GRAYED), static_cast<UINT_PTR>(id.control),
                  caption(id).c_str());
  };
  OwnedMenu bar(::CreateMenu());
  // The commands the composer serves are shown, off, until the window holds them.
  HMENU imprints = ::CreatePopupMenu();
  entry(imprints, kCapMenuUndo, false);
  entry(imprints, kCapMenuRedo, false);
  ::AppendMenuW(imprints, MF_SEPARATOR, 0, nullptr);
  entry(imprints, kCapMenuOpen, true);
  entry(imprints, kCapMenuSaveAs, true);
  entry(imprints, kCapMenuTransfer, true);
  entry(imprints, kCapMenuExit, true);
  HMENU settings = ::CreatePopupMenu();
  entry(settings, kCapMenuPortSettings, true);
  HMENU help = ::CreatePopupMenu();
  entry(help, kCapMenuHelpContents, true);
  entry(help, kCapMenuInfo, true);
  for (const auto& [menu, title] :
       {std::pair{imprints, kCapMenuImprints}, std::pair{settings, kCapMenuSettings},
        std::pair{help, kCapMenuHelp}})
    ::AppendMenuW(bar.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(menu), caption(title).c_str());
  return bar;
}

bool MainFrame::create() {
  const DialogFrame frame{m_module.caption(kCapMainTitle.dialog, kCapMainTitle.control),
                          WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_CENTER, kMainRect};
  const std::vector<DWORD> layout = buildDialogTemplate(frame, {});
  m_window.reset(::CreateDialogIndirectParamW(::GetModuleHandleW(nullptr),
                                              reinterpret_cast<const DLGTEMPLATE*>(layout.data()),
                                              nullptr, procedure, reinterpret_cast<LPARAM>(this)));
  return static_cast<bool>(m_window);
}

int MainFrame::run() {
  ACCEL keys[] = {{FVIRTKEY, VK_F1, kCmdWindowHelp}};
  m_keys = ::CreateAcceleratorTableW(keys, 1);
  ::ShowWindow(window(), SW_SHOWNORMAL);
  MSG message{};
  while (m_window && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (::TranslateAcceleratorW(window(), m_keys, &message)) continue;
    if (::IsDialogMessageW(window(), &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  ::DestroyAcceleratorTable(m_keys);
  return 0;
}

INT_PTR CALLBACK MainFrame::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    ::SetWindowLongPtrW(window, DWLP_USER, lParam);
    reinterpret_cast<MainFrame*>(lParam)->onInit(window);
    return TRUE;
  }
  auto* frame = reinterpret_cast<MainFrame*>(::GetWindowLongPtrW(window, DWLP_USER));
  if (frame == nullptr) return FALSE;
  switch (message) {
    case WM_COMMAND:
      frame->onCommand(LOWORD(wParam));
      return TRUE;
    case WM_CLOSE:
      frame->onClose();
      return TRUE;
    case WM_DESTROY:
      ::PostQuitMessage(0);
      return TRUE;
    default:
      return FALSE;
  }
}

void MainFrame::onInit(HWND window) {
  m_menu = buildMenu();
  ::SetMenu(window, m_menu.get());
  m_bigIcon = m_module.icon(kIconApplication, ::GetSystemMetrics(SM_CXICON));
  m_smallIcon = m_module.icon(kIconApplication, ::GetSystemMetrics(SM_CXSMICON));
  ::SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_bigIcon.get()));
  ::SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_smallIcon.get()));
}

void MainFrame::onCommand(int command) {
  switch (command) {
    case kCmdOpen:
      m_session.openImprintFile();
      break;
    case kCmdSaveAs:
      m_session.saveImprintFileAs();
      break;
    case kCmdTransfer:
      m_device.transfer(window());
      break;
    case kCmdPortSettings:
      m_device.choosePort(window());
      break;
    case kCmdInfo:
      m_device.showInfo(window());
      break;
    case kCmdHelp:
      openHelp(window(), m_module, kHelpStart);
      break;
    case kCmdWindowHelp:
      openHelp(window(), m_module, kHelpMainWindow);
      break;
    case kCmdExit:
      onClose();
      break;
    // Escape (IDCANCEL) and Enter (IDOK) do nothing; the close box comes as
    // WM_CLOSE.
    default:
      break;
  }
}

void MainFrame::onClose() {
  if (!m_session.close()) return;
  // The menu goes with the window.
  m_menu.release();
  m_window.reset();
}

}  // namespace k36::winui
