// The per-imprint undo and redo steps.
#include "composer/undo_history.h"

#include <utility>

namespace k36 {

void UndoHistory::beginEdit() {
  m_before = m_set.imprint();
}

void UndoHistory::endEdit() {
  if (!m_before) return;
  Imprint before = std::move(*m_before);
  m_before.reset();
  if (before == m_set.imprint()) return;
  Steps& steps = m_imprints[m_set.currentNumber()];
  steps.undone.clear();
  steps.done.push_back({std::move(before), m_set.imprint()});
  if (steps.done.size() > kDepth) steps.done.pop_front();
}

const UndoHistory::Steps* UndoHistory::current() const {
  const auto found = m_imprints.find(m_set.currentNumber());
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
  Steps& steps = m_imprints[m_set.currentNumber()];
  m_set.restoreImprint(steps.done.back().before);
  steps.undone.push_back(std::move(steps.done.back()));
  steps.done.pop_back();
  return true;
}

bool UndoHistory::redo() {
  if (!canRedo()) return false;
  Steps& steps = m_imprints[m_set.currentNumber()];
  m_set.restoreImprint(steps.undone.back().after);
  steps.done.push_back(std::move(steps.undone.back()));
  steps.undone.pop_back();
  return true;
}

void UndoHistory::clear() {
  m_imprints.clear();
  m_before.reset();
}

}  // namespace k36
