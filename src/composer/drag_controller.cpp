// Press, hover and release of a drag in the composer.
#include "composer/drag_controller.h"

#include "composer/text_box_rule.h"
#include "shared/string_ids.h"

namespace k36 {

DragController::DragController(ImprintSet& set, Prompter& prompter, const StringTable& strings)
    : m_set(set), m_prompter(prompter), m_strings(strings), m_preview(set) {}

int DragController::slotIcon(SlotRef slot) const {
  return m_preview.isMarked(slot) ? kPlaceholderIcon : kindNumber(m_set.at(slot).kind);
}

bool DragController::press(const PointerPlace& place, const PaletteValues& palette) {
  if (m_active) return false;
  m_set.clearBlocksOver();
  std::optional<CarriedElement> carried;
  if (const auto kind = sourceKind(place.target)) {
    carried = takeFromPalette(*kind, palette);
  } else if (const auto slot = slotUnder(place)) {
    carried = m_set.takeElement(*slot);
    if (carried) m_preview.markOrigin(*slot);
  }
  if (!carried) return false;
  m_carried = std::move(*carried);
  m_active = true;
  m_cursor = kCursorDrag;
  return true;
}

std::optional<CarriedElement> DragController::takeFromPalette(ElementKind kind,
                                                              const PaletteValues& palette) {
  if (isSingleUse(kind) && !m_set.kindAvailable(kind)) {
    m_prompter.message(MessageKind::Information, m_strings.text(kStrInactive), kNoticeTitle);
    return std::nullopt;
  }
  return paletteElement(kind, palette);
}

void DragController::hover(const PointerPlace& place) {
  if (!m_active) return;
  m_trashIcon = place.inTrashZone ? kTrashOpenIcon : kTrashIcon;
  const auto slot = place.inTrashZone ? std::nullopt : slotUnder(place);
  // The line the pointer left is restored before the fit test, which must see
  // it as it really is.
  for (Line line : kLines)
    if (!slot || slot->line != line) leaveLine(line);
  if (slot) hoverSlot(*slot);
}

void DragController::leaveLine(Line line) {
  if (m_preview.leave(line)) showFit(true);
}

void DragController::hoverSlot(SlotRef slot) {
  if (m_preview.isMarked(slot)) return;
  if (m_preview.unmarkOthers(slot)) showFit(true);
  if (!m_preview.reserve(slot)) return;
  showFit(m_set.rebuildLines(RebuildMode::FitTest, &m_carried, slot).fits);
}

void DragController::showFit(bool fits) {
  m_warningVisible = !fits;
  m_warningText = fits ? std::string() : m_set.reasonText();
  m_cursor = fits ? kCursorFits : kCursorNoFit;
}

ReleaseResult DragController::release(const PointerPlace& place) {
  // Every line is restored, not only the one under the pointer: a release can
  // come without a move to its place (the cancel path), and a preview left in
  // the model would duplicate elements or be restored over later changes.
  m_preview.end();
  if (!m_active) return {};
  m_set.clearBlocksOver();
  ReleaseResult result = settle(place);
  // A drop has passed its commit check inside dropElement; this rebuild only
  // brings the counters and preview lines up to date for every outcome.
  m_set.rebuildLines();
  m_carried = CarriedElement{};
  m_active = false;
  m_trashIcon = kTrashIcon;
  m_cursor = kCursorNormal;
  m_warningVisible = false;
  m_warningText.clear();
  return result;
}

ReleaseResult DragController::cancel(bool inTrashZone) {
  PointerPlace corner;
  corner.target = Target::Other;
  corner.inTrashZone = inTrashZone;
  return release(corner);
}

ReleaseResult DragController::settle(const PointerPlace& place) {
  if (place.target != Target::Nowhere && place.inTrashZone) {
    m_set.setUnchanged(false);
    return {ReleaseAction::Redraw, {}};
  }
  if (returnsToTextBox(place)) {
    m_set.setUnchanged(false);
    return {ReleaseAction::PutInTextBox, elementText(m_carried.expression)};
  }
  if (const auto slot = slotUnder(place)) {
    // A refused drop has already put a grid element back at its origin.
    MoveJournal moves;
    m_set.dropElement(m_carried, *slot, moves);
  } else {
    m_set.returnToOrigin(m_carried);
  }
  return {ReleaseAction::Redraw, {}};
}

// A grid text goes back to the text box only when the box can hold it; a text
// from a file made elsewhere may be longer or hold other characters, and would
// be lost on the way, so it returns to its origin instead.
bool DragController::returnsToTextBox(const PointerPlace& place) const {
  return place.target == Target::TextBox && m_carried.origin &&
         m_carried.kind == ElementKind::Text && fitsTextBox(elementText(m_carried.expression));
}

}  // namespace k36
