// The composer's records mirrored onto the window: each field that changed
// shown on its control, then the requests carried out.
#include <QAction>

#include "ui/composer_grid.h"
#include "ui/main_window.h"
#include "ui/qt_bytes.h"
#include "ui/text_box_filter.h"

namespace k36::ui {

// Each field the update carries is applied in this order, and absent fields leave their controls
// as they are. The property dialog runs modally and mirrors the composer's answer from inside, so
// it comes after all the fields of this update are shown.
void CMyK36VodexDlg::mirror(const ComposerUpdate& update) {
  if (update.pointerHeld) holdPointer(*update.pointerHeld);
  if (update.putInTextBox) m_textBox->putText(*update.putInTextBox);
  for (const SlotShown& shown : update.slotsShown) {
    m_grid->showSlotIcon(shown.slot, shown.icon);
    m_grid->nameSlot(shown.slot, fromCp1252(shown.name));
  }
  if (update.trashIcon) m_grid->showTrashIcon(*update.trashIcon);
  if (update.warning)
    m_grid->showWarning(update.warning->visible, fromCp1252(update.warning->text));
  if (update.cursor) showCursor(*update.cursor);
  if (update.lines) m_grid->showLines(*update.lines);
  if (update.undo) {
    m_actions.undo->setEnabled(update.undo->canUndo);
    m_actions.redo->setEnabled(update.undo->canRedo);
  }
  if (update.emptyTextBox) m_textBox->setContents(std::string());
  // Only a place the grid has a key control for takes the focus; otherwise the focus stays where
  // it was.
  if (update.focus)
    if (QWidget* control = m_grid->keyControl(*update.focus))
      control->setFocus(Qt::OtherFocusReason);
  if (update.dialog) runPropertyDialog(*update.dialog);
  // Unlike the fields around it, the navigation value is passed on whether it is set or not.
  navigateBy(update.navigate);
  if (update.windowHelp) m_actions.windowHelp->trigger();
}

}  // namespace k36::ui
