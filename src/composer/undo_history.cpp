// The per-imprint undo and redo steps.
#include "composer/undo_history.h"

#include <utility>

namespace k36 {

void UndoHistory::beginEdit() {
  // A second beginEdit before endEdit replaces this snapshot.
  m_before = m_set.imprint();
}

void UndoHistory::endEdit() {
  // Without an open edit there is nothing to record.
  if (!m_before) return;
  Imprint before = std::move(*m_before);
  m_before.reset();
  if (before == m_set.imprint()) return;
  // The imprint's history is created with its first step.
  Steps& steps = m_imprints[m_set.currentNumber()];
  steps.undone.clear();
  steps.done.push_back({std::move(before), m_set.imprint()});
  // The 101st step pushes out the oldest, keeping kDepth steps.
  if (steps.done.size() > kDepth) steps.done.erase(steps.done.begin());
}

const UndoHistory::Steps* UndoHistory::current() const {
  const auto found = m_imprints.find(m_set.currentNumber());
  // An imprint with no recorded step yet has no history, so canUndo and canRedo are false for it.
  return found == m_imprints.end() ? nullptr : &found->second;
}

bool UndoHistory::canUndo() const {
  const Steps* steps = current();
  return !editing() && steps && !steps->done.empty();
}

bool UndoHistory::canRedo() const {
  const Steps* steps = current();
  return !editing() && steps && !steps->undone.empty();
}

bool UndoHistory::undo() {
  if (!canUndo()) return false;
  takeBack(true);
  return true;
}

bool UndoHistory::redo() {
  if (!canRedo()) return false;
  takeBack(false);
  return true;
}

// Moves the last step from one list to the other, putting back the imprint
// from before it (undo) or after it (redo).
void UndoHistory::takeBack(bool undo) {
  // undo and redo call this only after canUndo or canRedo, so from is never empty here.
  Steps& steps = m_imprints[m_set.currentNumber()];
  std::vector<Step>& from = undo ? steps.done : steps.undone;
  std::vector<Step>& to = undo ? steps.undone : steps.done;
  // The imprint is restored while from.back() is still in place, and only then is the step moved
  // across.
  m_set.restoreImprint(undo ? from.back().before : from.back().after);
  to.push_back(std::move(from.back()));
  from.pop_back();
}

void UndoHistory::clear() {
  m_imprints.clear();
  m_before.reset();
}

}  // namespace k36
