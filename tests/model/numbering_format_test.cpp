// The numbering length table and the program-wide numbering format.
#include "model/numbering_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace k36 {
namespace {

// Row i holds i + 1 digits, written as the last digits ending in n8: four digits, row 3, start at
// n5 since 9 - 4 = 5; the template repeats N once per digit.
TEST(NumberingFormat, LengthTableHoldsTheLastDigitsEndingWithTheUnits) {
  const auto& lengths = numberingLengths();
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    const NumberingLength& row = lengths[i];
    const std::size_t digits = i + 1;
    SCOPED_TRACE(row.expression);
    EXPECT_EQ(row.digits, std::to_string(digits));
    EXPECT_EQ(row.templateText, std::string(digits, 'N'));
    EXPECT_EQ(
        static_cast<std::size_t>(std::count(row.expression.begin(), row.expression.end(), 'n')),
        digits);
    const std::size_t first = 9 - digits;
    EXPECT_EQ(row.expression.substr(0, 2), "n" + std::to_string(first));
    EXPECT_EQ(row.expression.substr(row.expression.size() - 2), "n8");
  }
  EXPECT_EQ(lengths[3].expression, "n5+n6+n7+n8");
  EXPECT_EQ(lengths[7].expression, "n1+n2+n3+n4+n5+n6+n7+n8");
}

// Index 5 is the six-digit row, n3 to n8.
TEST(NumberingFormat, DefaultsToSixDigits) {
  const NumberingFormat format;
  EXPECT_EQ(format.lengthIndex(), 5);
  EXPECT_EQ(format.numberingExpression(), "n3+n4+n5+n6+n7+n8");
  EXPECT_EQ(format.numberingTemplate(), "NNNNNN");
}

// Indices 0 and 7 are the two ends of the table, one digit and eight digits.
TEST(NumberingFormat, SelectingALengthSetsExpressionAndTemplate) {
  NumberingFormat format;
  format.selectNumberingLength(0);
  EXPECT_EQ(format.lengthIndex(), 0);
  EXPECT_EQ(format.numberingExpression(), "n8");
  EXPECT_EQ(format.numberingTemplate(), "N");

  format.selectNumberingLength(7);
  EXPECT_EQ(format.lengthIndex(), 7);
  EXPECT_EQ(format.numberingExpression(), "n1+n2+n3+n4+n5+n6+n7+n8");
  EXPECT_EQ(format.numberingTemplate(), "NNNNNNNN");
}

TEST(NumberingFormat, SelectingAnIndexOutsideTheTableChangesNothing) {
  NumberingFormat format;
  format.selectNumberingLength(2);
  // Each index outside 0 to 7 is ignored, so the length chosen before, three digits, stays in
  // place.
  for (int index : {-1, 8, 100}) {
    format.selectNumberingLength(index);
    EXPECT_EQ(format.lengthIndex(), 2) << index;
    EXPECT_EQ(format.numberingExpression(), "n6+n7+n8") << index;
    EXPECT_EQ(format.numberingTemplate(), "NNN") << index;
  }
}

TEST(NumberingFormat, ApplyingATableExpressionDerivesItsIndex) {
  const auto& lengths = numberingLengths();
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    NumberingFormat format;
    // Starting from a different index makes a matching result possible only through the applied
    // expression.
    format.selectNumberingLength(i == 0 ? 7 : 0);
    format.applyNumberingFormat(std::string(lengths[i].templateText),
                                std::string(lengths[i].expression));
    EXPECT_EQ(format.lengthIndex(), static_cast<int>(i)) << lengths[i].expression;
  }

  NumberingFormat fresh;
  fresh.applyNumberingFormat("NNNNNN", "n3+n4+n5+n6+n7+n8");
  EXPECT_EQ(fresh.lengthIndex(), 5);
}

TEST(NumberingFormat, ApplyingAnUnknownExpressionKeepsTheIndexButUsesTheTexts) {
  NumberingFormat format;
  format.selectNumberingLength(2);
  // An expression that is no row of the table leaves the index alone, yet the template and
  // expression are stored as given.
  format.applyNumberingFormat("NN", "n1+n8");
  EXPECT_EQ(format.lengthIndex(), 2);
  EXPECT_EQ(format.numberingExpression(), "n1+n8");
  EXPECT_EQ(format.numberingTemplate(), "NN");
}

TEST(NumberingFormat, ApplyingTakesTemplateAndExpressionOverEvenWhenTheyDisagree) {
  NumberingFormat format;
  // The index follows the expression alone: "n8" is row 0 although the template has eight N.
  format.applyNumberingFormat("NNNNNNNN", "n8");
  EXPECT_EQ(format.lengthIndex(), 0);
  EXPECT_EQ(format.numberingExpression(), "n8");
  EXPECT_EQ(format.numberingTemplate(), "NNNNNNNN");
}

}  // namespace
}  // namespace k36
