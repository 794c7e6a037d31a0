// The numbering element's one program-wide format: how many digits of the
// device's running number an element prints.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace k36 {

struct NumberingLength {
  std::string_view digits;      // the entry shown in the dialog's list
  std::string_view expression;  // the last digits of the number, ending with n8
  std::string_view templateText;
};

// The only numbering expressions the program produces, 1 to 8 digits.
const std::array<NumberingLength, 8>& numberingLengths();

// Template and expression are kept exactly as given, even when they disagree
// with each other or with the length table, because settings written by hand
// must still reach new elements; the length index only follows the table.
class NumberingFormat {
 public:
  NumberingFormat();

  // An index outside 0..7 changes nothing.
  void selectNumberingLength(int index);
  // Takes both texts over unchanged; the index moves only when the expression
  // is one of the table's.
  void applyNumberingFormat(std::string templateText, std::string expression);

  std::string numberingExpression() const { return m_expression; }
  std::string numberingTemplate() const { return m_template; }
  int lengthIndex() const { return m_lengthIndex; }

 private:
  int m_lengthIndex;
  std::string m_expression;
  std::string m_template;
};

}  // namespace k36
