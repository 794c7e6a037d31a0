// What each key does to the composer while the keyboard composes.
#include "composer/keyboard_composer.h"

#include <algorithm>

namespace k36 {
namespace {

PointerPlace textBoxPlace() {
  return {Target::TextBox, std::nullopt, 0, false};
}

}  // namespace

bool isComposerControl(const PointerPlace& place) {
  return sourceKind(place.target).has_value() || slotUnder(place).has_value();
}

PointerPlace slotPlace(SlotRef slot) {
  return {Target::Slot, slot.line, slot.position, false};
}

KeyboardComposer::KeyboardComposer(const ImprintSet& set, DragController& drag,
                                   ContextMenuModel& menu)
    : m_set(set), m_drag(drag), m_menu(menu) {}

KeyOutcome KeyboardComposer::key(ComposeKey key, const PointerPlace& focused,
                                 const PaletteValues& palette) {
  if (pickedUp()) return carry(key);
  m_target.reset();
  m_overTextBox = false;
  // A pointer drag owns the composer until its release.
  if (m_drag.active()) return {};
  if (key == ComposeKey::Space && isComposerControl(focused)) return pickUp(focused, palette);
  if (key == ComposeKey::Delete && slotUnder(focused)) return clear(focused);
  return {};
}

// A kind that may be used once and is already placed is refused with the
// pointer's notice; the key is used up either way.
KeyOutcome KeyboardComposer::pickUp(const PointerPlace& focused, const PaletteValues& palette) {
  KeyOutcome outcome;
  outcome.used = true;
  if (!m_drag.press(focused, palette)) return outcome;
  m_origin = focused;
  m_target = firstTarget(focused);
  outcome.redraw = true;
  outcome.pickedUp = true;
  outcome.focus = slotPlace(*m_target);
  return outcome;
}

// A placed element starts where it lies; a palette element at the first free
// slot, line A before line B, so that putting elements one after another
// needs no arrow key at all.
SlotRef KeyboardComposer::firstTarget(const PointerPlace& focused) const {
  if (const auto slot = slotUnder(focused)) return *slot;
  for (Line line : kLines)
    for (int position = 1; position <= kPositionsPerLine; ++position)
      if (m_set.at({line, position}).empty()) return {line, position};
  return {Line::A, 1};
}

LinePosition KeyboardComposer::contentShown(SlotRef slot) const {
  if (target() == slot) return {m_drag.carried().kind, m_drag.carried().expression};
  return m_set.at(slot);
}

void KeyboardComposer::hoverTarget() {
  if (pickedUp()) m_drag.hover(slotPlace(*m_target));
}

KeyOutcome KeyboardComposer::clear(const PointerPlace& focused) {
  KeyOutcome outcome;
  outcome.used = true;
  const std::optional<MenuEntry> entry = m_menu.open(focused, false);
  if (entry && entry->enabled) outcome.command = m_menu.command(entry->command);
  return outcome;
}

// While an element is carried every key is used up, as every key is during a
// pointer drag; a move beyond the grid's edge leaves the target where it is.
KeyOutcome KeyboardComposer::carry(ComposeKey key) {
  // Outside both lines: a placed element goes back where it lay, a palette
  // element is not placed.
  if (key == ComposeKey::Escape) return finish(m_drag.cancel(false), m_origin);
  if (m_overTextBox) return carryOverTextBox(key);
  const SlotRef at = *m_target;
  switch (key) {
    case ComposeKey::Left:
      return moveTarget({at.line, std::max(at.position - 1, 1)});
    case ComposeKey::Right:
      return moveTarget({at.line, std::min(at.position + 1, kPositionsPerLine)});
    case ComposeKey::Up:
      if (at.line == Line::A && m_drag.returnsToTextBox(textBoxPlace())) return moveToTextBox();
      return moveTarget({Line::A, at.position});
    case ComposeKey::Down:
      return moveTarget({at.line == Line::A ? Line::B : at.line, at.position});
    case ComposeKey::Space:
    case ComposeKey::Enter:
      return finish(m_drag.release(slotPlace(at)), slotPlace(at));
    case ComposeKey::Escape:
    case ComposeKey::Delete:
    case ComposeKey::Other:
      break;
  }
  KeyOutcome outcome;
  outcome.used = true;
  return outcome;
}

// Over the text box only Down (back to the slot it came up from) and a drop
// do anything; the text box lies above the grid's whole width.
KeyOutcome KeyboardComposer::carryOverTextBox(ComposeKey key) {
  switch (key) {
    case ComposeKey::Down:
      return moveTarget(*m_target);
    case ComposeKey::Space:
    case ComposeKey::Enter:
      return finish(m_drag.release(textBoxPlace()), textBoxPlace());
    default:
      break;
  }
  KeyOutcome outcome;
  outcome.used = true;
  outcome.focus = textBoxPlace();
  return outcome;
}

KeyOutcome KeyboardComposer::moveTarget(SlotRef to) {
  KeyOutcome outcome;
  outcome.used = true;
  outcome.focus = slotPlace(to);
  if (to == *m_target && !m_overTextBox) return outcome;
  m_target = to;
  m_overTextBox = false;
  m_drag.hover(slotPlace(to));
  outcome.redraw = true;
  return outcome;
}

KeyOutcome KeyboardComposer::moveToTextBox() {
  m_overTextBox = true;
  m_drag.hover(textBoxPlace());
  KeyOutcome outcome;
  outcome.used = true;
  outcome.redraw = true;
  outcome.focus = textBoxPlace();
  return outcome;
}

KeyOutcome KeyboardComposer::finish(ReleaseResult result, const PointerPlace& focus) {
  m_target.reset();
  m_overTextBox = false;
  KeyOutcome outcome;
  outcome.used = true;
  outcome.redraw = true;
  outcome.release = result;
  outcome.focus = focus;
  return outcome;
}

}  // namespace k36
