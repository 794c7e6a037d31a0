// The hover preview of a drag: where the carried element would land, with the
// neighbours pushed aside in the model, and how to take that back exactly.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/imprint_set.h"

namespace k36 {

// A line under preview has a snapshot, its line record from before the
// neighbours were pushed aside; restoring decodes it. At most two slots carry
// the placeholder mark: the origin of a grid element until the pointer works
// on the origin's line, and the slot reserved by the preview. A mark never
// sits on a slot whose element is shown, because leaving a line's preview
// removes that line's reservation with it.
class LinePreview {
 public:
  explicit LinePreview(ImprintSet& set) : m_set(set) {}

  void markOrigin(SlotRef origin) { m_origin = origin; }
  bool isMarked(SlotRef slot) const { return m_origin == slot || m_reserved == slot; }
  // Drops the marks of the slot's line other than the slot; true when any went.
  bool unmarkOthers(SlotRef slot);
  // Makes room at the slot, from the line as it was before any preview, and
  // reserves it; false when the line is full (the line keeps its snapshot).
  bool reserve(SlotRef slot);
  // Restores the line and drops its snapshot and reservation; true when a
  // preview was active on it.
  bool leave(Line line);
  // Takes back every preview and drops every mark, the origin's included.
  void end();

 private:
  ImprintSet& m_set;
  std::array<std::optional<std::string>, 2> m_snapshots;
  std::optional<SlotRef> m_origin;
  std::optional<SlotRef> m_reserved;
};

}  // namespace k36
