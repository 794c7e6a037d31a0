// Kind numbers and their highlighted icon numbers.
#include "model/element_kind.h"

#include <array>
#include <utility>

namespace k36 {
namespace {

// Each pair holds a kind number from ElementKind and its highlighted icon number; Empty has no
// pair.
constexpr std::array<std::pair<int, int>, 5> kHighlights{
    {{162, 147}, {156, 221}, {211, 243}, {242, 244}, {214, 153}}};

}  // namespace

// Only a number found as the plain half of a pair is accepted, so 240 (Empty) returns false and
// leaves kind untouched.
bool kindFromNumber(int number, ElementKind& kind) {
  for (const auto& [plain, highlighted] : kHighlights) {
    (void)highlighted;
    if (plain == number) {
      kind = static_cast<ElementKind>(number);
      return true;
    }
  }
  return false;
}

// Text and Empty are the only kinds that are not single use.
bool isSingleUse(ElementKind kind) {
  return kind == ElementKind::Time || kind == ElementKind::Date1 || kind == ElementKind::Date2 ||
         kind == ElementKind::Numbering;
}

// A linear lookup: highlightedIcon(162) gives 147 and plainIcon(147) gives 162 back, while an
// unknown number gives 240.
int highlightedIcon(int kindIcon) {
  for (const auto& [plain, highlighted] : kHighlights)
    if (plain == kindIcon) return highlighted;
  return kindNumber(ElementKind::Empty);
}

int plainIcon(int highlightedNumber) {
  for (const auto& [plain, highlighted] : kHighlights)
    if (highlighted == highlightedNumber) return plain;
  return kindNumber(ElementKind::Empty);
}

}  // namespace k36
