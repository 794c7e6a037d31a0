// Undo and Redo in the window: what the front door takes back, and their keys.
#include <QAction>
#include <QKeyEvent>

#include "ui/main_window.h"

namespace k36::ui {

void CMyK36VodexDlg::takeBack(bool undo) {
  mirror(undo ? m_composer.undo() : m_composer.redo());
}

// The window's Undo and Redo keys win over the text box's own, which would
// otherwise claim them whenever the box has the focus: the box's typing is
// short, the imprint's edits are what the user takes back.
bool CMyK36VodexDlg::isUndoKey(const QKeyEvent& event) const {
  const QKeySequence pressed(event.keyCombination());
  for (const QAction* action : {m_actions.undo, m_actions.redo})
    for (const QKeySequence& shortcut : action->shortcuts())
      if (shortcut.matches(pressed) == QKeySequence::ExactMatch) return true;
  return false;
}

}  // namespace k36::ui
