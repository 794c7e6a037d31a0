// The preview renderer on any line expression, for both lines.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "model/preview.h"
#include "model/string_table.h"

// Each input is rendered once per entry of kLines, and blockCount is read after renderLine for
// that same line; both results are bounded by the input's byte count, so empty input must give
// empty text and zero blocks.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const k36::StringTable strings = k36::StringTable::german();
  k36::Preview preview(strings);
  const std::string_view expression = k36::fuzz::asText(data, size);
  for (k36::Line line : k36::kLines) {
    const std::string rendered = preview.renderLine(expression, line);
    k36::fuzz::require(rendered.size() <= size, "at most one character per input character");
    const int blocks = preview.blockCount(line);
    k36::fuzz::require(blocks >= 0 && static_cast<std::size_t>(blocks) <= size,
                       "the block count is bounded by the input");
  }
  return 0;
}
