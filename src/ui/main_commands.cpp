// The window's own commands: navigation, Open and Save As, the context menu
// and the double-click on the palette.
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <optional>

#include "ui/composer_grid.h"
#include "ui/main_window.h"
#include "ui/text_box_filter.h"
#include "ui/text_dialog.h"

namespace k36::ui {
namespace {

// The dialog shows the palette's format and hands back the one to keep.
FormatSetting runFormatDialog(FormatDialog& dialog, const QString& title,
                              const FormatSetting& format) {
  dialog.setTitle(title);
  dialog.setFormat(format);
  dialog.runModal();
  return dialog.format();
}

}  // namespace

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
  const std::string file = QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString();
  if (m_session.openNamedFile(file)) showImprint();
}

void CMyK36VodexDlg::saveImprintsAs() {
  m_session.saveImprintFileAs();
}

void CMyK36VodexDlg::contextMenu(QPoint point, QPoint globalPoint) {
  const std::optional<MenuEntry> entry = m_menu.open(m_grid->placeAt(point), m_drag.active());
  if (!entry) return;
  QMenu menu(this);
  QAction* action = menu.addAction(m_module.text(entry->textId));
  action->setEnabled(entry->enabled);
  if (entry->highlight) m_grid->showSlotIcon(entry->highlight->slot, entry->highlight->icon);
  const QAction* chosen = menu.exec(globalPoint);
  if (entry->highlight) showSlots();
  if (chosen == action) m_history.edit([&] { perform(m_menu.command(entry->command)); });
  showUndoState();
}

void CMyK36VodexDlg::doubleClicked(QPoint point) {
  m_history.edit([&] { perform(m_menu.doubleClick(m_grid->placeAt(point).target)); });
  showUndoState();
}

void CMyK36VodexDlg::perform(const CommandAction& action) {
  if (action.dialog != PropertyDialog::None) runPropertyDialog(action);
  if (action.emptyTextBox) m_textBox->setContents(std::string());
  if (action.redraw) showSlots();
  if (action.dialog != PropertyDialog::None || action.redraw) showLines();
}

void CMyK36VodexDlg::runPropertyDialog(const CommandAction& action) {
  const QString title = m_module.text(action.titleId);
  Palette& palette = m_session.palette();
  switch (action.dialog) {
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
      return;
  }
  m_menu.dialogClosed();
}

}  // namespace k36::ui
