// Composing without a mouse: Space picks up the focused palette source or
// placed element, the arrow keys move the drop target, Enter drops, Escape
// cancels and Delete clears a placed element. A text taken from the grid goes
// up from line A into the text box, as the mouse drags it back there.
#pragma once

#include <optional>

#include "composer/context_menu.h"
#include "composer/drag_controller.h"
#include "composer/palette_element.h"
#include "composer/pointer_place.h"

namespace k36 {

enum class ComposeKey { Space, Left, Right, Up, Down, Enter, Escape, Delete, Other };

struct KeyOutcome {
  bool used = false;      // the key was the composer's: nothing else may act on it
  bool redraw = false;    // the drag's state changed: mirror slots, trash, warning, cursor
  bool pickedUp = false;  // Space picked an element up: call hoverTarget once shown
  ReleaseResult release;  // the pick-up ended by a drop or a cancel
  CommandAction command;  // Delete cleared the focused slot, as the context menu does
  // The control the keyboard focus goes to: the drop target while an element
  // is carried and after it is dropped, the control it came from after a cancel.
  std::optional<PointerPlace> focus;
};

// A palette source or a slot: the controls the keyboard composes with.
bool isComposerControl(const PointerPlace& place);

// The place the pointer reports over a slot's middle.
PointerPlace slotPlace(SlotRef slot);

// Drives the drag controller with the places the pointer would report, so the
// hover preview, the refusals and the records come out exactly as with the
// mouse. The drop target exists only while an element is picked up, and
// names a slot, where the controller's preview then stands, or the text box.
class KeyboardComposer {
 public:
  // All three must outlive the composer; the window's pointer shares them.
  KeyboardComposer(const ImprintSet& set, DragController& drag, ContextMenuModel& menu);

  // focused is the place of the control that has the keyboard focus.
  KeyOutcome key(ComposeKey key, const PointerPlace& focused, const PaletteValues& palette);

  // A picked-up element is in the hand but over no slot yet, so that the
  // lines can be shown without it, as after a pointer's press; this puts the
  // hover preview on the drop target.
  void hoverTarget();

  // What a slot is announced as holding: the carried element on the drop
  // target, where it would land, else the slot's content.
  LinePosition contentShown(SlotRef slot) const;

  bool pickedUp() const { return m_target.has_value() && m_drag.active(); }
  // The slot the carried element would land on; none over the text box.
  std::optional<SlotRef> target() const {
    return pickedUp() && !m_overTextBox ? m_target : std::nullopt;
  }

 private:
  KeyOutcome pickUp(const PointerPlace& focused, const PaletteValues& palette);
  KeyOutcome clear(const PointerPlace& focused);
  KeyOutcome carry(ComposeKey key);
  KeyOutcome carryOverTextBox(ComposeKey key);
  KeyOutcome moveTarget(SlotRef to);
  KeyOutcome moveToTextBox();
  KeyOutcome finish(ReleaseResult result, const PointerPlace& focus);
  SlotRef firstTarget(const PointerPlace& focused) const;

  const ImprintSet& m_set;
  DragController& m_drag;
  ContextMenuModel& m_menu;
  // The slot targeted last; over the text box, the one to come back down to.
  std::optional<SlotRef> m_target;
  bool m_overTextBox = false;
  PointerPlace m_origin;
};

}  // namespace k36
