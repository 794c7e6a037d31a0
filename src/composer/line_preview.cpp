// Snapshots, reservations and placeholder marks of the hover preview.
#include "composer/line_preview.h"

namespace k36 {
namespace {

bool dropIfOnLine(std::optional<SlotRef>& mark, Line line) {
  if (!mark || mark->line != line) return false;
  mark.reset();
  return true;
}

}  // namespace

bool LinePreview::unmarkOthers(SlotRef slot) {
  const bool originDropped = !(m_origin == slot) && dropIfOnLine(m_origin, slot.line);
  const bool reservedDropped = !(m_reserved == slot) && dropIfOnLine(m_reserved, slot.line);
  return originDropped || reservedDropped;
}

bool LinePreview::reserve(SlotRef slot) {
  auto& snapshot = m_snapshots[lineIndex(slot.line)];
  // The snapshot is the line record of elements that were read from records
  // or handed out by the palette, both of which read back, so decoding it
  // cannot fail.
  if (snapshot)
    m_set.decodeLine(slot.line, *snapshot);
  else if (!m_set.at(slot).empty())
    snapshot = m_set.encodeLine(slot.line);
  MoveJournal moves;
  if (!m_set.makeRoom(slot.line, slot.position, moves)) return false;
  m_reserved = slot;
  return true;
}

bool LinePreview::leave(Line line) {
  auto& snapshot = m_snapshots[lineIndex(line)];
  const bool hadSnapshot = snapshot.has_value();
  if (snapshot) m_set.decodeLine(line, *snapshot);
  snapshot.reset();
  const bool hadReservation = dropIfOnLine(m_reserved, line);
  return hadSnapshot || hadReservation;
}

void LinePreview::end() {
  leave(Line::A);
  leave(Line::B);
  m_origin.reset();
}

}  // namespace k36
