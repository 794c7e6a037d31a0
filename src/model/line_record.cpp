// Field reading for line records.
#include "model/line_record.h"

#include <climits>

namespace k36 {

std::string takeField(std::string& record) {
  if (record.empty() || record.front() != '#') return std::string(kFieldErrorMarker);
  std::size_t end = record.find('#', 1);
  if (end == std::string::npos) end = record.size();
  std::string field = record.substr(1, end - 1);
  record.erase(0, end);
  if (field.empty()) return std::string(kFieldErrorMarker);
  return field;
}

int leadingNumber(std::string_view field) {
  long long value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    if (value > INT_MAX) return INT_MAX;
  }
  return static_cast<int>(value);
}

}  // namespace k36
