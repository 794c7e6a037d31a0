// The window's own commands: navigation, Open and Save As, the context menu
// and the double-click on the palette.
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <optional>

#include "ui/composer_grid.h"
#include "ui/main_window.h"
#include "ui/text_dialog.h"

namespace k36::ui {
namespace {

// The dialog shows the palette's format and hands back the one to keep.
FormatSetting runFormatDialog(FormatDialog& dialog, const QString& title,
                              const FormatSetting& format) {
  // Title and format are set before runModal opens the model. The format read afterwards is the
  // opening one again if the user cancelled.
  dialog.setTitle(title);
  dialog.setFormat(format);
  dialog.runModal();
  return dialog.format();
}

}  // namespace

// Only a move or a damaged imprint that was reset changes what is shown. A damaged imprint that
// cannot be kept closes the window at once, and impossible or unstored moves leave everything as
// it was.
void CMyK36VodexDlg::navigate(Direction direction) {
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

void CMyK36VodexDlg::openImprints() {
  if (m_session.openImprintFile()) showImprint();
}

void CMyK36VodexDlg::openImprintsFrom(const QString& path) {
  // The session receives an absolute path in the file system's local encoding.
  const std::string file = QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString();
  if (m_session.openNamedFile(file)) showImprint();
}

// Saving under a new name changes nothing that is shown, so nothing is redrawn.
void CMyK36VodexDlg::saveImprintsAs() {
  m_session.saveImprintFileAs();
}

void CMyK36VodexDlg::contextMenu(QPoint point, QPoint globalPoint) {
  // The update is mirrored before the menu opens, so the composer's state is on screen while the
  // menu is up.
  const ComposerUpdate update = m_composer.contextMenu(m_grid->placeAt(point));
  mirror(update);
  if (update.menu) popMenu(*update.menu, globalPoint);
}

// The menu has a single entry. The composer is told of every close: the command if the entry was
// chosen, or nullopt if the menu was dismissed or the entry was disabled.
void CMyK36VodexDlg::popMenu(const MenuEntry& entry, QPoint globalPoint) {
  QMenu menu(this);
  QAction* action = menu.addAction(m_module.text(entry.textId));
  action->setEnabled(entry.enabled);
  const bool chosen = menu.exec(globalPoint) == action;
  mirror(m_composer.menuClosed(chosen ? std::optional<int>(entry.command) : std::nullopt));
}

void CMyK36VodexDlg::doubleClicked(QPoint point) {
  mirror(m_composer.doubleClick(m_grid->placeAt(point)));
}

void CMyK36VodexDlg::runPropertyDialog(const DialogRequest& request) {
  const QString title = m_module.text(request.titleId);
  // A reference, so each format the dialogs return is written straight into the session's palette.
  Palette& palette = m_session.palette();
  switch (request.dialog) {
    case PropertyDialog::Text: {
      CTextDlg dialog(m_module, this);
      dialog.setTitle(title);
      dialog.runModal();
      break;
    }
    case PropertyDialog::Time:
      palette.timeFormat = runFormatDialog(m_clockDlg, title, palette.timeFormat);
      break;
    case PropertyDialog::Date:
      palette.dateFormat = runFormatDialog(m_dateDlg, title, palette.dateFormat);
      break;
    case PropertyDialog::Numbering:
      m_numDlg.setTitle(title);
      m_numDlg.setFormat(palette.numbering);
      m_numDlg.runModal();
      palette.numbering = m_numDlg.format();
      break;
    case PropertyDialog::None:
      // No dialog ran, so the composer is not told that one closed.
      return;
  }
  // Each dialog that ran is reported closed, so the composer can leave its dialog state.
  mirror(m_composer.dialogClosed());
}

}  // namespace k36::ui
