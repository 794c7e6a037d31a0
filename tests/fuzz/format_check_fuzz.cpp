// Both format checks, strict and lenient, for time and date, on any bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "model/format_check.h"

namespace {

using k36::FormatCheckResult;
using k36::FormatKind;

// A verdict is acceptance, the incomplete marker, or the unread rest of the
// expression from the offending character on, which is never empty.
bool isVerdictOf(const FormatCheckResult& verdict, std::string_view expression) {
  if (k36::isAccepted(verdict) || k36::isIncomplete(verdict)) return true;
  return verdict.size() <= expression.size() &&
         expression.substr(expression.size() - verdict.size()) == verdict;
}

void checkKind(std::string_view expression, FormatKind kind) {
  const FormatCheckResult own = k36::checkOwnFormat(expression, kind);
  const FormatCheckResult stored = k36::checkStoredFormat(expression, kind);
  k36::fuzz::require(isVerdictOf(own, expression), "the strict verdict is a rest of the input");
  k36::fuzz::require(isVerdictOf(stored, expression), "the lenient verdict is a rest of the input");
  // A format the dialog accepts is stored as typed; the lenient check must
  // let it back in, or the imprint holding it reads as damaged.
  if (k36::isAccepted(own))
    k36::fuzz::require(k36::isAccepted(stored), "an accepted own format reads back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view expression = k36::fuzz::asText(data, size);
  checkKind(expression, FormatKind::Time);
  checkKind(expression, FormatKind::Date);
  return 0;
}
