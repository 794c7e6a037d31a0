// The composer's drag and drop: press, hover, release and cancel over the
// imprint set, with the hover preview, the warning label, the trash and the
// cursors as state the window mirrors.
#pragma once

#include <string>

#include "composer/line_preview.h"
#include "composer/palette_element.h"
#include "composer/pointer_place.h"
#include "model/imprint_set.h"
#include "model/string_table.h"
#include "shared/prompter.h"
#include "shared/resource_ids.h"

namespace k36 {

enum class ReleaseAction {
  None,          // no drag was active
  Redraw,        // refresh the slots, counters and preview lines
  PutInTextBox,  // as Redraw, and put the text into the text box, caret at the end
};

struct ReleaseResult {
  ReleaseAction action = ReleaseAction::None;
  std::string text;
};

// Between a press that starts a drag and the release, the model may hold a
// preview; every release takes it back before it acts, so only committed
// drops, discards and returns ever remain. While no drag is active the model
// holds no preview and no slot is marked.
class DragController {
 public:
  // The language module's icon and cursor numbers the controller hands out.
  static constexpr int kTrashIcon = kIconTrashClosed;
  static constexpr int kTrashOpenIcon = kIconTrashOpen;
  static constexpr int kCursorNormal = kCursorNone;
  static constexpr int kCursorDrag = kCursorDragStarted;
  static constexpr int kCursorNoFit = kCursorDoesNotFit;
  static constexpr int kCursorFits = k36::kCursorFits;

  // All three must outlive the controller.
  DragController(ImprintSet& set, Prompter& prompter, const StringTable& strings);

  // True when a drag starts: from a palette source, or from a slot that holds
  // an element. An already placed single-use kind shows "Inaktiv" instead.
  bool press(const PointerPlace& place, const PaletteValues& palette);
  void hover(const PointerPlace& place);
  ReleaseResult release(const PointerPlace& place);
  // A system key during a drag ends it as a release outside both lines.
  ReleaseResult cancel(bool inTrashZone);

  bool active() const { return m_active; }
  // The element in the hand while a drag is active.
  const CarriedElement& carried() const { return m_carried; }
  // The icon a slot shows: its kind, or the placeholder while reserved.
  int slotIcon(SlotRef slot) const;
  int trashIcon() const { return m_trashIcon; }
  int cursor() const { return m_cursor; }
  bool warningVisible() const { return m_warningVisible; }
  const std::string& warningText() const { return m_warningText; }
  // Whether a release at place would put the carried text back into the text
  // box: a text taken from the grid, over the text box, that the box can hold.
  bool returnsToTextBox(const PointerPlace& place) const;

 private:
  std::optional<CarriedElement> takeFromPalette(ElementKind kind, const PaletteValues& palette);
  void hoverSlot(SlotRef slot);
  void leaveLine(Line line);
  void showFit(bool fits);
  ReleaseResult settle(const PointerPlace& place);

  ImprintSet& m_set;
  Prompter& m_prompter;
  const StringTable& m_strings;
  LinePreview m_preview;
  bool m_active = false;
  CarriedElement m_carried;
  int m_trashIcon = kTrashIcon;
  int m_cursor = kCursorNormal;
  bool m_warningVisible = false;
  std::string m_warningText;
};

}  // namespace k36
