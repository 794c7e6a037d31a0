// What changed in the composer after one input: the record a front end
// mirrors onto its controls, and the requests it carries out.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "composer/context_menu.h"
#include "composer/pointer_place.h"
#include "model/imprint_set.h"

namespace k36 {

// A slot as shown: its icon and the name it is announced by (Windows-1252).
struct SlotShown {
  SlotRef slot;
  int icon = 0;
  std::string name;

  bool operator==(const SlotShown& other) const {
    return slot == other.slot && icon == other.icon && name == other.name;
  }
};

struct WarningShown {
  bool visible = false;
  std::string text;  // Windows-1252

  bool operator==(const WarningShown& other) const {
    return visible == other.visible && text == other.text;
  }
};

struct UndoState {
  bool canUndo = false;
  bool canRedo = false;

  bool operator==(const UndoState& other) const {
    return canUndo == other.canUndo && canRedo == other.canRedo;
  }
};

// The counters and the preview lines as they stood when they were to be shown.
struct LinesShown {
  std::array<int, 2> remaining{};       // characters left, line A then B
  std::array<std::string, 2> rendered;  // the preview lines, Windows-1252

  bool operator==(const LinesShown& other) const {
    return remaining == other.remaining && rendered == other.rendered;
  }
};

struct DialogRequest {
  PropertyDialog dialog = PropertyDialog::None;
  int titleId = 0;

  bool operator==(const DialogRequest& other) const {
    return dialog == other.dialog && titleId == other.titleId;
  }
};

// Every field left empty (or false) means: as it was. The front end mirrors
// the fields in their order here, then carries out the requests below them.
struct ComposerUpdate {
  bool used = false;  // a key was the composer's or the window's: it goes no further
  // A pointer drag began (hold every pointer event until it ends, outline the
  // pressed control) or ended (let the pointer go, drop the outline).
  std::optional<bool> pointerHeld;
  // Put this text into the text box and give the box the focus, caret at the end.
  std::optional<std::string> putInTextBox;
  std::vector<SlotShown> slotsShown;  // the slots whose icon or name changed
  std::optional<int> trashIcon;
  std::optional<WarningShown> warning;
  std::optional<int> cursor;
  std::optional<LinesShown> lines;
  std::optional<UndoState> undo;
  bool emptyTextBox = false;
  std::optional<PointerPlace> focus;  // the control the keyboard focus goes to

  // Requests. Open the menu with this one entry and report how it closed
  // (menuClosed); open the property dialog and report when it has closed
  // (dialogClosed); move through the imprints (negative: back to the
  // previous ones, positive: on to the next ones); open the window's help.
  std::optional<MenuEntry> menu;
  std::optional<DialogRequest> dialog;
  int navigate = 0;
  bool windowHelp = false;

  bool operator==(const ComposerUpdate& other) const;
};

}  // namespace k36
