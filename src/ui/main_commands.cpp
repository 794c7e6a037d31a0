// The menu, the buttons, the context menu and the double-click on the
// palette: every command of the window and where it goes.
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "language/caption_ids.h"
#include "shared/resource_ids.h"
#include "ui/composer_grid.h"
#include "ui/help.h"
#include "ui/main_window.h"
#include "ui/text_box_filter.h"
#include "ui/text_dialog.h"

namespace k36::ui {
namespace {

struct MenuItem {
  CaptionId caption;
  int command;
};

}  // namespace

void CMyK36VodexDlg::buildMenu() {
  auto* bar = new QMenuBar(this);
  const auto addMenu = [&](CaptionId title, std::initializer_list<MenuItem> items) {
    QMenu* menu = bar->addMenu(m_module.caption(title));
    for (const MenuItem& item : items)
      menu->addAction(m_module.caption(item.caption), this,
                      [this, id = item.command] { command(id); });
  };
  addMenu(kCapMenuImprints, {{kCapMenuOpen, kCmdOpen},
                             {kCapMenuSaveAs, kCmdSaveAs},
                             {kCapMenuTransfer, kCmdTransfer},
                             {kCapMenuExit, kCmdExit}});
  addMenu(kCapMenuSettings, {{kCapMenuPortSettings, kCmdPortSettings}});
  addMenu(kCapMenuHelp, {{kCapMenuHelpContents, kCmdHelp}, {kCapMenuInfo, kCmdInfo}});
  layout()->setMenuBar(bar);
}

void CMyK36VodexDlg::connectButtons() {
  const auto onClick = [this](int control, auto action) {
    connect(m_grid->button(control), &QPushButton::clicked, this, action);
  };
  onClick(kCtlTransfer, [this] { deviceCommand(kCtlTransfer); });
  onClick(kCtlExternalTransfer, [this] { deviceCommand(kCtlExternalTransfer); });
  onClick(kCtlExit, [this] { reject(); });
  onClick(kCtlPrevious, [this] { navigate(Direction::Previous); });
  onClick(kCtlNext, [this] { navigate(Direction::Next); });
}

// Identifiers of the command range that no entry uses do nothing.
void CMyK36VodexDlg::command(int id) {
  switch (id) {
    case kCmdOpen:
      openImprints();
      break;
    case kCmdSaveAs:
      saveImprintsAs();
      break;
    case kCmdExit:
      reject();
      break;
    case kCmdHelp:
      openHelp(m_module, kHelpStart);
      break;
    case kCmdTransfer:
    case kCmdPortSettings:
    case kCmdInfo:
      deviceCommand(id);
      break;
    default:
      break;
  }
}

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
  if (chosen == action) perform(m_menu.command(entry->command));
}

void CMyK36VodexDlg::doubleClicked(QPoint point) {
  perform(m_menu.doubleClick(m_grid->placeAt(point).target));
}

void CMyK36VodexDlg::perform(const CommandAction& action) {
  if (action.dialog != PropertyDialog::None) runPropertyDialog(action);
  if (action.emptyTextBox) m_textBox->setContents(std::string());
  if (action.redraw) showSlots();
  if (action.dialog != PropertyDialog::None || action.redraw) showLines();
}

void CMyK36VodexDlg::runPropertyDialog(const CommandAction& action) {
  const QString title = m_module.text(action.titleId);
  switch (action.dialog) {
    case PropertyDialog::Text: {
      CTextDlg dialog(m_module, this);
      dialog.setTitle(title);
      dialog.runModal();
      break;
    }
    case PropertyDialog::Time:
      m_clockDlg.setTitle(title);
      m_clockDlg.runModal();
      break;
    case PropertyDialog::Date:
      m_dateDlg.setTitle(title);
      m_dateDlg.runModal();
      break;
    case PropertyDialog::Numbering:
      m_numDlg.setTitle(title);
      m_numDlg.runModal();
      break;
    case PropertyDialog::None:
      return;
  }
  NumberingFormat numbering;
  numbering.applyNumberingFormat(m_numDlg.numberingTemplate(), m_numDlg.numberingExpression());
  m_menu.dialogClosed(action, numbering);
}

}  // namespace k36::ui
