// Field and entry reading for line records.
#include "model/line_record.h"

#include <algorithm>
#include <climits>

namespace k36 {

std::optional<std::string_view> takeFieldView(std::string_view& record) {
  if (record.empty() || record.front() != '#') return std::nullopt;
  // When no further "#" follows, find gives npos and min clamps it to the size, so the field runs
  // to the end of the record; for "#3#1#hh" the field is "3" and "#1#hh" stays in front.
  const std::size_t end = std::min(record.find('#', 1), record.size());
  const std::string_view field = record.substr(1, end - 1);
  record.remove_prefix(end);
  return field;
}

std::string takeField(std::string& record) {
  std::string_view rest(record);
  const std::optional<std::string_view> field = takeFieldView(rest);
  // A record that does not start with "#" and an empty field both give the marker rather than an
  // empty string.
  std::string taken =
      field && !field->empty() ? std::string(*field) : std::string(kFieldErrorMarker);
  // Erases only what takeFieldView consumed; when nothing was taken, rest is the whole record and
  // nothing is erased.
  record.erase(0, record.size() - rest.size());
  return taken;
}

int leadingNumber(std::string_view field) {
  long long value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    // The check after each digit keeps value at most INT_MAX * 10 + 9, which a long long holds, so
    // it cannot overflow before saturating.
    if (value > INT_MAX) return INT_MAX;
  }
  return static_cast<int>(value);
}

std::optional<LineEntry> LineRecordReader::next() {
  // Once position 20 has been read no later position can follow, so the record ends without
  // reading further.
  if (m_ended || m_previous >= kPositionsPerLine || m_rest.empty()) return endRecord();
  std::string_view fields[3];
  for (std::string_view& field : fields) {
    const std::optional<std::string_view> taken = takeFieldView(m_rest);
    // The damage lies at the slot after the last entry read, so every position already yielded
    // counts as read.
    if (!taken || taken->empty()) return damage(m_previous + 1);
    field = *taken;
  }
  const int position = leadingNumber(fields[0]);
  // A field with no leading digits reads as 0 and therefore also ends the record here.
  if (position <= m_previous || position > kPositionsPerLine) return endRecord();
  ElementKind kind = ElementKind::Empty;
  if (!kindFromNumber(leadingNumber(fields[1]), kind)) return damage(position);
  m_previous = position;
  return LineEntry{position, kind, fields[2]};
}

std::optional<LineEntry> LineRecordReader::endRecord() {
  m_ended = true;
  return std::nullopt;
}

std::optional<LineEntry> LineRecordReader::damage(int position) {
  m_damagedAt = position;
  return endRecord();
}

}  // namespace k36
