// The text form of a line: "#position#kind#expression" for each element, and
// the one reader of it, shared by the loader and the device encoder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/element_kind.h"

namespace k36 {

// Yielded for a missing or empty field; a field read from a record can never
// hold "#", so the marker cannot be mistaken for data.
inline constexpr std::string_view kFieldErrorMarker =
    "#\xAB"
    "error\xBB#";

// Takes one "#"-introduced field off the front of the record; the next "#"
// stays in front. Nothing, leaving the record as it was, when the record does
// not start with "#"; an empty field is taken and read as empty.
std::optional<std::string_view> takeFieldView(std::string_view& record);

// The same on a string: gives the marker for a record that does not start
// with "#" (left as it was) and for an empty field (taken off).
std::string takeField(std::string& record);

// The value of a field's leading decimal digits, 0 when it has none. Values
// too large for an int saturate, so a hand-edited record cannot overflow.
int leadingNumber(std::string_view field);

struct LineEntry {
  int position = 0;
  ElementKind kind = ElementKind::Empty;
  std::string_view expression;  // a view into the record being read
};

// Reads the entries of a record in their order. Positions rise within 1..20:
// an entry that is not after the one before, or lies beyond the line, ends
// the record, and it and everything after it are ignored. A missing or empty
// field, or a kind that no line may hold, is damage; reading stops there.
// The expressions are not judged here.
class LineRecordReader {
 public:
  explicit LineRecordReader(std::string_view record) : m_rest(record) {}

  // The next entry, or nothing once the record has ended or is damaged.
  std::optional<LineEntry> next();
  bool damaged() const { return m_damagedAt != 0; }
  // The position the damage lies at: the positions before it are read, it and
  // those after it are not. 0 while no damage was met.
  int damagedAt() const { return m_damagedAt; }

 private:
  std::optional<LineEntry> endRecord();
  std::optional<LineEntry> damage(int position);

  std::string_view m_rest;
  int m_previous = 0;
  int m_damagedAt = 0;
  bool m_ended = false;
};

}  // namespace k36
