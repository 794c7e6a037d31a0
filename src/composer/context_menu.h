// The composer's context menu and the double-click on a palette source: which
// entry the place under the pointer offers, and what each command does.
#pragma once

#include <optional>

#include "composer/pointer_place.h"
#include "model/imprint_set.h"
#include "shared/control_ids.h"

namespace k36 {

struct SlotHighlight {
  SlotRef slot;
  int icon = 0;  // the highlighted icon the slot shows while the menu is open

  bool operator==(const SlotHighlight& other) const {
    return slot == other.slot && icon == other.icon;
  }
};

struct MenuEntry {
  int textId = 0;
  int command = 0;
  bool enabled = true;
  std::optional<SlotHighlight> highlight;

  bool operator==(const MenuEntry& other) const {
    return textId == other.textId && command == other.command && enabled == other.enabled &&
           highlight == other.highlight;
  }
};

enum class PropertyDialog { None, Text, Time, Date, Numbering };

// What the window does for a command: open a dialog titled by a string number
// and, once it has closed, call dialogClosed; or just redraw.
struct CommandAction {
  PropertyDialog dialog = PropertyDialog::None;
  int titleId = 0;
  bool emptyTextBox = false;  // after the dialog, empty the text box (caret at the end)
  bool redraw = false;        // the lines changed without a dialog
};

// Holds the menu's subject, the filled slot under the pointer when the menu
// opened, until a command uses it or the next menu replaces it.
class ContextMenuModel {
 public:
  explicit ContextMenuModel(ImprintSet& set) : m_set(set) {}

  // The one entry of the menu, or nothing: no menu while a drag is active.
  std::optional<MenuEntry> open(const PointerPlace& place, bool dragActive);
  CommandAction command(int id);
  // A double-click on a palette source acts as its menu command; the Text
  // source also empties the text box once its dialog has closed.
  CommandAction doubleClick(Target target) const;
  // Rebuilds the lines after a dialog.
  void dialogClosed();

 private:
  ImprintSet& m_set;
  std::optional<SlotRef> m_subject;
};

}  // namespace k36
