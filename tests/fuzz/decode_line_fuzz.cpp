// A line record read back into the imprint set, and the field reader under it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "model/imprint_set.h"
#include "model/line_record.h"
#include "model/preview.h"
#include "model/string_table.h"

namespace {

// Every call takes at least one character off the record, or gives the
// marker and leaves a record that does not start with "#" as it was.
void walkFields(std::string record) {
  while (!record.empty()) {
    const std::size_t before = record.size();
    const std::string field = k36::takeField(record);
    k36::fuzz::require(field.find('#') == std::string::npos || field == k36::kFieldErrorMarker,
                       "a field never holds #");
    if (record.size() == before) {
      k36::fuzz::require(field == k36::kFieldErrorMarker && record.front() != '#',
                         "a field reader that reads nothing says so");
      return;
    }
  }
}

// What a decoded line writes back must read in again as the same line.
void checkRoundTrip(const k36::ImprintSet& decoded, k36::ImprintSet& again) {
  const std::string record = decoded.encodeLine(k36::Line::A);
  k36::fuzz::require(again.decodeLine(k36::Line::A, record), "a written line reads back");
  k36::fuzz::require(again.encodeLine(k36::Line::A) == record,
                     "a written line reads back unchanged");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const k36::StringTable strings = k36::StringTable::german();
  static k36::Preview preview(strings);
  const std::string_view record = k36::fuzz::asText(data, size);
  walkFields(std::string(record));
  k36::ImprintSet set(preview, strings);
  if (set.decodeLine(k36::Line::A, record)) {
    set.rebuildLines();
    k36::ImprintSet again(preview, strings);
    checkRoundTrip(set, again);
  }
  return 0;
}
