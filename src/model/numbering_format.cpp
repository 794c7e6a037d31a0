// The numbering length table and the numbering format.
#include "model/numbering_format.h"

#include <cstddef>
#include <utility>

namespace k36 {

namespace {

// Row i prints i + 1 digits: its expression joins the last i + 1 of n1..n8, and its template has
// one N for each.
constexpr std::array<NumberingLength, 8> kLengths{{
    {"1", "n8", "N"},
    {"2", "n7+n8", "NN"},
    {"3", "n6+n7+n8", "NNN"},
    {"4", "n5+n6+n7+n8", "NNNN"},
    {"5", "n4+n5+n6+n7+n8", "NNNNN"},
    {"6", "n3+n4+n5+n6+n7+n8", "NNNNNN"},
    {"7", "n2+n3+n4+n5+n6+n7+n8", "NNNNNNN"},
    {"8", "n1+n2+n3+n4+n5+n6+n7+n8", "NNNNNNNN"},
}};

// Six digits: the format used when no settings can be read.
constexpr std::size_t kDefaultLengthIndex = 5;

bool isLengthIndex(int index) {
  return index >= 0 && index < static_cast<int>(kLengths.size());
}

}  // namespace

const std::array<NumberingLength, 8>& numberingLengths() {
  return kLengths;
}

// Starts on row 5, whose expression is "n3+n4+n5+n6+n7+n8" and whose template is "NNNNNN".
NumberingFormat::NumberingFormat()
    : m_lengthIndex(static_cast<int>(kDefaultLengthIndex)),
      m_expression(kLengths[kDefaultLengthIndex].expression),
      m_template(kLengths[kDefaultLengthIndex].templateText) {}

void NumberingFormat::selectNumberingLength(int index) {
  // A rejected index leaves the index and both texts unchanged.
  if (!isLengthIndex(index)) return;
  const NumberingLength& length = kLengths[static_cast<std::size_t>(index)];
  m_lengthIndex = index;
  m_expression = std::string(length.expression);
  m_template = std::string(length.templateText);
}

void NumberingFormat::applyNumberingFormat(std::string templateText, std::string expression) {
  m_template = std::move(templateText);
  m_expression = std::move(expression);
  // The comparison is exact, so "n8 " matches no row; in that case the index keeps its earlier
  // value and can disagree with the stored expression.
  for (std::size_t i = 0; i < kLengths.size(); ++i) {
    if (kLengths[i].expression == m_expression) {
      m_lengthIndex = static_cast<int>(i);
      return;
    }
  }
}

}  // namespace k36
