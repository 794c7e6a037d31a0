// Converting a line to and from its record text.
#include "model/format_check.h"
#include "model/imprint_set.h"
#include "model/line_record.h"

namespace k36 {
namespace {

// A time or date format read back must pass the lenient check; the other
// kinds take any expression.
bool hasReadableFormat(const LineEntry& entry) {
  switch (entry.kind) {
    case ElementKind::Time:
      return isAccepted(checkStoredFormat(entry.expression, FormatKind::Time));
    case ElementKind::Date1:
    case ElementKind::Date2:
      return isAccepted(checkStoredFormat(entry.expression, FormatKind::Date));
    default:
      return true;
  }
}

}  // namespace

std::string ImprintSet::encodeLine(Line line) const {
  std::string record;
  for (int p = 1; p <= kPositionsPerLine; ++p) {
    const LinePosition& position = at({line, p});
    if (position.expression.empty()) continue;
    record += '#' + std::to_string(p) + '#' + std::to_string(kindNumber(position.kind)) + '#' +
              position.expression;
  }
  return record;
}

bool ImprintSet::decodeLine(Line line, std::string_view record) {
  LineRecordReader reader(record);
  int p = 1;
  const auto clearUpTo = [&](int end) {
    for (; p < end; ++p) clearPosition({line, p});
  };
  while (const std::optional<LineEntry> entry = reader.next()) {
    clearUpTo(entry->position);
    if (!hasReadableFormat(*entry)) return false;
    put({line, p++}, entry->kind, std::string(entry->expression));
  }
  clearUpTo(reader.damaged() ? reader.damagedAt() : kPositionsPerLine + 1);
  return !reader.damaged();
}

}  // namespace k36
