// Converting a line to and from its record text.
#include <optional>

#include "model/format_check.h"
#include "model/imprint_set.h"
#include "model/line_record.h"

namespace k36 {
namespace {

struct Entry {
  int position = 0;
  int kind = 0;
  std::string expression;
};

bool isValidEntry(const Entry& entry, ElementKind& kind) {
  if (!kindFromNumber(entry.kind, kind)) return false;
  switch (kind) {
    case ElementKind::Time:
      return isAccepted(checkStoredFormat(entry.expression, FormatKind::Time));
    case ElementKind::Date1:
    case ElementKind::Date2:
      return isAccepted(checkStoredFormat(entry.expression, FormatKind::Date));
    default:
      return true;
  }
}

// Takes the three fields of the next entry, or nothing when one is missing or empty.
std::optional<Entry> takeEntry(std::string& rest) {
  std::string fields[3];
  for (auto& field : fields) {
    field = takeField(rest);
    if (field == kFieldErrorMarker) return std::nullopt;
  }
  return Entry{leadingNumber(fields[0]), leadingNumber(fields[1]), std::move(fields[2])};
}

}  // namespace

std::string ImprintSet::encodeLine(int line) const {
  std::string record;
  for (int p = 1; p <= kPositionsPerLine; ++p) {
    const LinePosition& position = at({line, p});
    if (position.expression.empty()) continue;
    record += '#' + std::to_string(p) + '#' + std::to_string(kindNumber(position.kind)) + '#' +
              position.expression;
  }
  return record;
}

bool ImprintSet::decodeLine(int line, std::string_view record) {
  std::string rest(record);
  std::optional<Entry> pending;
  for (int p = 1; p <= kPositionsPerLine; ++p) {
    if (!pending && !rest.empty()) {
      pending = takeEntry(rest);
      if (!pending) return false;
    }
    if (pending && pending->position == p) {
      ElementKind kind = ElementKind::Empty;
      if (!isValidEntry(*pending, kind)) return false;
      put({line, p}, kind, std::move(pending->expression));
      pending.reset();
    } else {
      clearPosition({line, p});
    }
  }
  return true;
}

}  // namespace k36
