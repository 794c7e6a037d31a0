// The window's menu and commands: undo and redo, Open and Save As, help,
// the navigation between imprints and the exit.
#include "shared/caption_ids.h"
#include "winui/help_files.h"
#include "winui/main_frame.h"
#include "winui/picture_control.h"

namespace k36::winui {
namespace {

// A navigation button shows itself pressed this long, as if it were clicked.
constexpr UINT kButtonDownMilliseconds = 50;

}  // namespace

OwnedMenu MainFrame::buildMenu() const {
  const auto entry = [this](HMENU menu, CaptionId id, bool available, const wchar_t* keys) {
    std::wstring text = m_module.caption(id.dialog, id.control);
    if (keys != nullptr) text += std::wstring(L"\t") + keys;
    ::AppendMenuW(menu, MF_STRING | (available ? 0 : MF_GRAYED), static_cast<UINT_PTR>(id.control),
                  text.c_str());
  };
  OwnedMenu bar(::CreateMenu());
  // The imprints' edits are taken back from the top of their own menu; off
  // until the first edit.
  HMENU imprints = ::CreatePopupMenu();
  entry(imprints, kCapMenuUndo, false, L"Ctrl+Z");
  entry(imprints, kCapMenuRedo, false, L"Ctrl+Y");
  ::AppendMenuW(imprints, MF_SEPARATOR, 0, nullptr);
  entry(imprints, kCapMenuOpen, true, nullptr);
  entry(imprints, kCapMenuSaveAs, true, nullptr);
  entry(imprints, kCapMenuTransfer, true, nullptr);
  entry(imprints, kCapMenuExit, true, nullptr);
  HMENU settings = ::CreatePopupMenu();
  entry(settings, kCapMenuPortSettings, true, nullptr);
  HMENU help = ::CreatePopupMenu();
  entry(help, kCapMenuHelpContents, true, nullptr);
  entry(help, kCapMenuInfo, true, nullptr);
  for (const auto& [menu, title] :
       {std::pair{imprints, kCapMenuImprints}, std::pair{settings, kCapMenuSettings},
        std::pair{help, kCapMenuHelp}})
    ::AppendMenuW(bar.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(menu),
                  m_module.caption(title.dialog, title.control).c_str());
  return bar;
}

void MainFrame::onCommand(int id, int code, HWND control) {
  // The pictures of the palette and the grid report their keyboard focus.
  if (code == kPictureFocused || code == kPictureUnfocused) {
    m_controls.markFocus(code == kPictureFocused ? control : nullptr);
    return;
  }
  switch (id) {
    case kCmdUndo:
      mirror(m_composer.undo());
      break;
    case kCmdRedo:
      mirror(m_composer.redo());
      break;
    case kCmdOpen:
      if (m_session.openImprintFile()) showImprint();
      break;
    case kCmdSaveAs:
      m_session.saveImprintFileAs();
      break;
    case kCmdTransfer:
    case kCtlTransfer:
      m_device.transfer(window());
      break;
    case kCtlExternalTransfer:
      m_device.externalTransfer(window());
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
    case kCtlPrevious:
      navigate(Direction::Previous);
      break;
    case kCtlNext:
      navigate(Direction::Next);
      break;
    case kCtlTextBox:
      if (code == EN_CHANGE) m_textBox.changed();
      break;
    case kCmdExit:
    case kCtlExit:
      onClose();
      break;
    // Enter (IDOK) does nothing; the composer keeps Escape from the dialog.
    default:
      break;
  }
}

void MainFrame::openNamedFile(const std::string& path) {
  if (m_session.openNamedFile(path)) showImprint();
}

// Each imprint has its own history, so its undo state is shown afresh too.
void MainFrame::showImprint() {
  mirror(m_composer.refresh());
  m_controls.showCaption(m_session.set().caption());
  m_controls.showNavigation(ImprintSet::navigationState(m_session.set().currentNumber()));
}

void MainFrame::navigate(Direction direction) {
  switch (m_session.goToImprint(direction)) {
    case NavigationResult::Moved:
    case NavigationResult::DamagedReset:
      showImprint();
      break;
    case NavigationResult::DamagedClose:
      closeAtOnce();
      break;
    case NavigationResult::Impossible:
    case NavigationResult::StoreFailed:
      break;
  }
}

void MainFrame::navigateBy(int steps) {
  for (; steps < 0 && m_window; ++steps) pressNavigation(kCtlPrevious, Direction::Previous);
  for (; steps > 0 && m_window; --steps) pressNavigation(kCtlNext, Direction::Next);
}

// The button shows itself pressed for a moment, as if it had been clicked;
// its timer, named after it, lets it up again.
void MainFrame::pressNavigation(int button, Direction direction) {
  if (!::IsWindowEnabled(::GetDlgItem(window(), button))) return;
  ::SendDlgItemMessageW(window(), button, BM_SETSTATE, TRUE, 0);
  ::SetTimer(window(), static_cast<UINT_PTR>(button), kButtonDownMilliseconds, nullptr);
  navigate(direction);
}

void MainFrame::showUndo(const UndoState& state) {
  HMENU menu = ::GetMenu(window());
  ::EnableMenuItem(menu, kCmdUndo, MF_BYCOMMAND | (state.canUndo ? MF_ENABLED : MF_GRAYED));
  ::EnableMenuItem(menu, kCmdRedo, MF_BYCOMMAND | (state.canRedo ? MF_ENABLED : MF_GRAYED));
}

}  // namespace k36::winui
