// The composer's records mirrored onto the window: each field that changed
// shown on its control, then the requests carried out.
#include "winui/help_files.h"
#include "winui/main_frame.h"
#include "winui/property_dialogs.h"

namespace k36::winui {

// Each field that is set is applied in this fixed order, so the focus and the dialog come after
// the controls are updated.
void MainFrame::mirror(const ComposerUpdate& update) {
  // Once the window is gone, updates are dropped.
  if (!m_window) return;
  if (update.pointerHeld) holdPointer(*update.pointerHeld);
  if (update.putInTextBox) m_textBox.putText(*update.putInTextBox);
  for (const SlotShown& shown : update.slotsShown) m_controls.showSlot(shown);
  if (update.trashIcon) m_controls.showTrash(*update.trashIcon);
  if (update.warning) m_controls.showWarning(*update.warning);
  if (update.cursor) showCursor(*update.cursor);
  if (update.lines) m_controls.showLines(*update.lines);
  if (update.undo) showUndo(*update.undo);
  if (update.emptyTextBox) m_textBox.setContents(std::string());
  if (update.focus)
    if (const HWND control = m_controls.keyControl(*update.focus)) ::SetFocus(control);
  // The property dialog runs modally; the update that dialogClosed returns is mirrored recursively
  // and may itself bring more requests.
  if (update.dialog) {
    runPropertyDialog(window(), m_module, *update.dialog, m_session.palette());
    mirror(m_composer.dialogClosed());
  }
  // Runs on every update; zero steps presses no button.
  navigateBy(update.navigate);
  // Help opens last, after any navigation.
  if (update.windowHelp) openHelp(window(), m_module, kHelpMainWindow);
}

}  // namespace k36::winui
