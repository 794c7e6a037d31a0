// For operations that report failure as a result and must never throw: an
// exception inside (in practice, running out of memory) becomes that failure.
#pragma once

namespace k36 {

template <typename Result, typename Operation>
Result withoutThrowing(Result failure, const Operation& operation) noexcept {
  try {
    return operation();
  } catch (...) {
    return failure;
  }
}

}  // namespace k36
