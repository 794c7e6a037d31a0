// Editing the current imprint: taking, placing, making room, clearing, undoing.
#include "model/imprint_set.h"

#include "model/line_record.h"
#include "model/string_table.h"
#include "shared/string_ids.h"

namespace k36 {

ImprintSet::ImprintSet(Preview& preview, const StringTable& strings)
    : m_preview(preview), m_strings(strings) {}

int ImprintSet::currentNumber() const {
  return leadingNumber(m_currentImprint);
}

std::string ImprintSet::caption() const {
  // With current number 1 the caption is filled with 26, since displayNumber adds kDisplayOffset.
  return fillPlaceholder(m_strings.text(kStrImprintCaption), displayNumber(currentNumber()));
}

LinePosition& ImprintSet::cell(Line line, int position) {
  // Positions are 1-based and unchecked, so position must lie in 1 to 20 or the index leaves the
  // array.
  return m_imprint.lines[lineIndex(line)][static_cast<std::size_t>(position - 1)];
}

const LinePosition& ImprintSet::at(SlotRef slot) const {
  return m_imprint.lines[lineIndex(slot.line)][static_cast<std::size_t>(slot.position - 1)];
}

bool ImprintSet::kindAvailable(ElementKind kind) const {
  // All 40 positions are scanned, stopping at the first match; asked about Empty, it reports false
  // whenever any position is empty.
  for (const auto& line : m_imprint.lines)
    for (const auto& position : line)
      if (position.kind == kind) return false;
  return true;
}

void ImprintSet::put(SlotRef slot, ElementKind kind, std::string expression) {
  LinePosition& target = cell(slot.line, slot.position);
  target.kind = kind;
  target.expression = std::move(expression);
}

void ImprintSet::clearPosition(SlotRef slot) {
  put(slot, ElementKind::Empty, std::string());
}

void ImprintSet::clearAll() {
  for (auto& line : m_imprint.lines) line.fill(LinePosition{});
}

void ImprintSet::restoreImprint(const Imprint& imprint) {
  // The lines are compared before assigning, so restoring identical lines leaves the unchanged
  // flag as it was.
  if (imprint != m_imprint) m_unchanged = false;
  m_imprint = imprint;
  rebuildLines();
}

bool ImprintSet::makeRoom(Line line, int target, MoveJournal& moves) {
  moves.clear();
  // Example: target 5 is occupied and 8 is the first empty position to its right, so it copies 7
  // to 8, 6 to 7 and 5 to 6. Positions 5 and 6 then both hold the old content until the caller
  // overwrites 5. It shifts left only when nothing to the right is empty; an empty 3 gives 4 to 3,
  // then 5 to 4. A full line returns false with nothing changed.
  if (cell(line, target).empty()) return true;
  auto copy = [&](int from, int to) {
    // Each entry keeps the source's content as it stood before this copy, which undoMoves writes
    // back.
    moves.push_back({from, cell(line, from), to});
    cell(line, to) = cell(line, from);
  };
  for (int e = target + 1; e <= kPositionsPerLine; ++e) {
    if (!cell(line, e).empty()) continue;
    for (int k = e; k > target; --k) copy(k - 1, k);
    return true;
  }
  for (int e = target - 1; e >= 1; --e) {
    if (!cell(line, e).empty()) continue;
    for (int k = e; k < target; ++k) copy(k + 1, k);
    return true;
  }
  return false;
}

void ImprintSet::undoMoves(Line line, const MoveJournal& moves) {
  // Reverse order replays the copies backwards. For 7 to 8, 6 to 7, 5 to 6, it clears 6 and
  // restores 5, then clears 7 and restores 6, then clears 8 and restores 7, so 8 ends empty again.
  for (auto it = moves.rbegin(); it != moves.rend(); ++it) {
    clearPosition({line, it->destination});
    cell(line, it->source) = it->content;
  }
}

std::optional<CarriedElement> ImprintSet::takeElement(SlotRef slot) {
  const LinePosition& position = at(slot);
  // An empty slot yields nothing and triggers no rebuild; taking an element does not mark the
  // imprint changed.
  if (position.empty()) return std::nullopt;
  CarriedElement carried{position.kind, position.expression, slot};
  clearPosition(slot);
  rebuildLines();
  return carried;
}

void ImprintSet::returnToOrigin(const CarriedElement& carried) {
  // An element not taken from the grid has no origin, so nothing is put back.
  if (carried.origin) put(*carried.origin, carried.kind, carried.expression);
}

bool ImprintSet::dropElement(const CarriedElement& carried, SlotRef target, MoveJournal& moves) {
  moves.clear();
  // An empty expression or a full line refuses the drop and leaves the journal empty.
  if (carried.expression.empty() || !makeRoom(target.line, target.position, moves)) {
    returnToOrigin(carried);
    return false;
  }
  put(target, carried.kind, carried.expression);
  m_unchanged = false;
  // The commit check rebuilds both lines with the element in place; a misfit on either line undoes
  // the drop and empties the journal.
  if (rebuildLines(RebuildMode::CommitCheck).revertRequested) {
    revertDrop(carried, target, moves);
    moves.clear();
    return false;
  }
  return true;
}

void ImprintSet::revertDrop(const CarriedElement& carried, SlotRef target,
                            const MoveJournal& moves) {
  clearPosition(target);
  // The moves may have shifted a neighbour into the emptied origin, so they are
  // undone before the element goes home; the other order would overwrite it.
  undoMoves(target.line, moves);
  returnToOrigin(carried);
  rebuildLines();
}

NavigationState ImprintSet::navigationState(int imprint) {
  // Imprint 1 has no previous and kImprintCount (4) has no next; 2 and 3 get both, and
  // out-of-range numbers get neither.
  if (imprint < 1 || imprint > kImprintCount) return {};
  return {imprint != 1, imprint != kImprintCount};
}

}  // namespace k36
