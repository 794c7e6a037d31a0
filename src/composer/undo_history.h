// Undo and redo of the edits made to each imprint: drops, moves, the trash,
// cleared positions, texts put back into the text box.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

#include "model/imprint_set.h"

namespace k36 {

// Every imprint keeps its own history while the window is open, so coming
// back to an imprint finds its edits still undoable. An edit is bracketed by
// beginEdit and endEdit; one that leaves both lines as they were is no step.
// While an edit is open (a drag in flight) there is nothing to undo or redo.
class UndoHistory {
 public:
  // Enough to take back a long session of edits on one imprint, while the
  // snapshots of all four stay a few hundred kilobytes at most.
  static constexpr std::size_t kDepth = 100;

  // The set must outlive the history.
  explicit UndoHistory(ImprintSet& set) : m_set(set) {}

  // Remembers the current imprint as it is before an edit.
  void beginEdit();
  // Records the edit since beginEdit as one step of the current imprint, if
  // it altered the lines; a new step cuts off what could be redone.
  void endEdit();
  bool editing() const { return m_before.has_value(); }
  // Brackets an edit made at once, as a menu command or a dialog makes it.
  template <typename Edit>
  void edit(Edit&& change) {
    beginEdit();
    change();
    endEdit();
  }

  bool canUndo() const;
  bool canRedo() const;
  // Puts the current imprint back as it was before its last step, or after
  // the step last undone; false when there is none, or an edit is open.
  bool undo();
  bool redo();

  // Forgets the steps of every imprint: after another imprint file has
  // replaced the working copy, or the copy was reset, none of them apply.
  void clear();

 private:
  struct Step {
    Imprint before;
    Imprint after;
  };
  struct Steps {
    std::vector<Step> done;
    std::vector<Step> undone;
  };

  const Steps* current() const;
  void takeBack(bool undo);

  ImprintSet& m_set;
  std::map<int, Steps> m_imprints;
  std::optional<Imprint> m_before;
};

}  // namespace k36
