// The elements the palette hands out, and a text element's text.
#include "composer/palette_element.h"

#include <gtest/gtest.h>

#include "composer/composer_fixture.h"

namespace k36 {
namespace {

using test::kDate;
using test::kNumbering;
using test::kTime;

// sourceKind gives a kind for each of the five palette sources and an empty optional for any other
// target, so the grid slot, the text box and Nowhere yield no element kind.
TEST(PaletteElement, EachSourceHandsOutItsKind) {
  struct Case {
    Target target;
    std::optional<ElementKind> kind;
  } cases[] = {
      {Target::TextSource, ElementKind::Text},
      {Target::TimeSource, ElementKind::Time},
      {Target::Date1Source, ElementKind::Date1},
      {Target::Date2Source, ElementKind::Date2},
      {Target::NumberingSource, ElementKind::Numbering},
      {Target::Slot, std::nullopt},
      {Target::TextBox, std::nullopt},
      {Target::Nowhere, std::nullopt},
  };
  // The optional is compared whole, so a kind returned where none is expected fails just as a
  // wrong kind does.
  for (const Case& c : cases) EXPECT_EQ(sourceKind(c.target), c.kind);
}

// The text box's contents are wrapped in quotes as they stand, leading blank and '&' included,
// while time, numbering and both date kinds take their dialog format unchanged; Date1 and Date2
// read the same date format.
TEST(PaletteElement, ExpressionsComeFromTheTextBoxAndTheDialogFormats) {
  const PaletteValues values{" A&B", kTime, kDate, kNumbering};
  struct Case {
    ElementKind kind;
    std::string expression;
  } cases[] = {
      {ElementKind::Text, "\" A&B\""},      {ElementKind::Time, kTime},
      {ElementKind::Date1, kDate},          {ElementKind::Date2, kDate},
      {ElementKind::Numbering, kNumbering},
  };
  for (const Case& c : cases) {
    const auto element = paletteElement(c.kind, values);
    ASSERT_TRUE(element) << c.expression;
    EXPECT_EQ(element->kind, c.kind);
    EXPECT_EQ(element->expression, c.expression);
    // An element fresh from the palette has no origin set.
    EXPECT_FALSE(element->origin);
  }
}

// paletteElement hands out nothing when the value behind the kind cannot be stored: empty or blank
// text, a quote or small letters in the text, a malformed or empty time format, a time format
// given as the date, or a '#' inside the numbering format.
TEST(PaletteElement, ValuesThatMakeNoStorableElementHandOutNothing) {
  struct Case {
    const char* name;
    ElementKind kind;
    PaletteValues values;
  } cases[] = {
      {"empty text box", ElementKind::Text, {"", kTime, kDate, kNumbering}},
      {"blanks alone", ElementKind::Text, {"   ", kTime, kDate, kNumbering}},
      {"unprintable character", ElementKind::Text, {"A\"B", kTime, kDate, kNumbering}},
      {"small letters", ElementKind::Text, {"abc", kTime, kDate, kNumbering}},
      {"wrong time format", ElementKind::Time, {"A", "h1+h3", kDate, kNumbering}},
      {"empty time format", ElementKind::Time, {"A", "", kDate, kNumbering}},
      {"time read as a date", ElementKind::Date2, {"A", kTime, kTime, kNumbering}},
      {"field separator", ElementKind::Numbering, {"A", kTime, kDate, "n7+n8#1"}},
  };
  for (const Case& c : cases) EXPECT_FALSE(paletteElement(c.kind, c.values)) << c.name;
}

// elementText drops one enclosing pair of quotes, so two quotes give an empty text; a lone quote
// is too short to have a pair and comes back as it is, as does an unquoted expression.
TEST(PaletteElement, TextOfATextElementIsBetweenItsQuotes) {
  struct Case {
    const char* expression;
    const char* text;
  } cases[] = {
      {"\"AB C\"", "AB C"},
      {"\"\"", ""},
      {"\"", "\""},
      {"ABC", "ABC"},
  };
  for (const Case& c : cases) EXPECT_EQ(elementText(c.expression), c.text) << c.expression;
}

}  // namespace
}  // namespace k36
