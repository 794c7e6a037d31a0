// The window's commands, one action each: the menu entries are the actions,
// and the buttons and keys trigger them, so all reach a command one way.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "shared/caption_ids.h"
#include "shared/resource_ids.h"
#include "shared/string_ids.h"
#include "ui/composer_grid.h"
#include "ui/help.h"
#include "ui/main_window.h"

namespace k36::ui {

// Actions without a menu entry are named after their button's tooltip.
void CMyK36VodexDlg::createActions() {
  const auto make = [this](const QString& text, auto run) {
    auto* action = new QAction(text, this);
    connect(action, &QAction::triggered, this, run);
    return action;
  };
  const auto caption = [this](CaptionId id) { return m_module.caption(id); };
  const auto text = [this](int id) { return m_module.text(id); };
  m_actions.undo = make(caption(kCapMenuUndo), [this] { takeBack(true); });
  m_actions.undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  m_actions.redo = make(caption(kCapMenuRedo), [this] { takeBack(false); });
  m_actions.redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  m_actions.open = make(caption(kCapMenuOpen), [this] { openImprints(); });
  m_actions.saveAs = make(caption(kCapMenuSaveAs), [this] { saveImprintsAs(); });
  m_actions.transfer = make(caption(kCapMenuTransfer), [this] { transferWorkingCopy(); });
  m_actions.externalTransfer =
      make(text(kStrTooltipExternal), [this] { transferExternalImprints(); });
  m_actions.exit = make(caption(kCapMenuExit), [this] { reject(); });
  m_actions.portSettings = make(caption(kCapMenuPortSettings), [this] { choosePort(); });
  m_actions.help = make(caption(kCapMenuHelpContents), [this] { openHelp(m_module, kHelpStart); });
  m_actions.windowHelp =
      make(caption(kCapMenuHelpContents), [this] { openHelp(m_module, kHelpMainWindow); });
  m_actions.info = make(caption(kCapMenuInfo), [this] { showDeviceInfo(); });
  m_actions.previous = make(text(kStrTooltipPrevious), [this] { navigate(Direction::Previous); });
  m_actions.next = make(text(kStrTooltipNext), [this] { navigate(Direction::Next); });
  // Off until the first edit.
  m_actions.undo->setEnabled(false);
  m_actions.redo->setEnabled(false);
}

void CMyK36VodexDlg::buildMenu() {
  auto* bar = new QMenuBar(this);
  const auto addMenu = [&](CaptionId title, std::initializer_list<QAction*> actions) {
    QMenu* menu = bar->addMenu(m_module.caption(title));
    for (QAction* action : actions) menu->addAction(action);
    return menu;
  };
  // The imprints' edits are taken back from the top of their own menu.
  QMenu* imprints = addMenu(kCapMenuImprints, {m_actions.undo, m_actions.redo});
  imprints->addSeparator();
  imprints->addActions({m_actions.open, m_actions.saveAs, m_actions.transfer, m_actions.exit});
  addMenu(kCapMenuSettings, {m_actions.portSettings});
  addMenu(kCapMenuHelp, {m_actions.help, m_actions.info});
  layout()->setMenuBar(bar);
}

void CMyK36VodexDlg::connectButtons() {
  const auto onClick = [this](int control, QAction* action) {
    connect(m_grid->button(control), &QPushButton::clicked, action, &QAction::trigger);
  };
  onClick(kCtlTransfer, m_actions.transfer);
  onClick(kCtlExternalTransfer, m_actions.externalTransfer);
  onClick(kCtlExit, m_actions.exit);
  onClick(kCtlPrevious, m_actions.previous);
  onClick(kCtlNext, m_actions.next);
}

// The navigation buttons show the same state; a key whose action is off
// takes its normal way.
void CMyK36VodexDlg::showNavigation(NavigationState state) {
  m_grid->showNavigation(state);
  m_actions.previous->setEnabled(state.previous);
  m_actions.next->setEnabled(state.next);
}

}  // namespace k36::ui
