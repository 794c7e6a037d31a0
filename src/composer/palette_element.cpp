// Palette elements and the text of a text element.
#include "composer/palette_element.h"

#include "composer/palette_sources.h"
#include "model/format_check.h"
#include "model/text_element.h"

namespace k36 {
namespace {

// True as soon as one character other than a blank is in textCharacterSet(), so "   " and an empty
// text both give false.
bool hasPrintableCharacter(std::string_view text) {
  for (char c : text)
    if (c != ' ' && textCharacterSet().find(c) != std::string_view::npos) return true;
  return false;
}

// The element must read back from a line record as it was written: fields are
// separated by "#", and time and date formats are checked again when read.
bool survivesLineRecord(ElementKind kind, std::string_view expression) {
  // An empty expression cannot be stored, and a "#" inside it would split the record's field in
  // two when it is read back.
  if (expression.empty() || expression.find('#') != std::string_view::npos) return false;
  if (kind == ElementKind::Time) return isAccepted(checkStoredFormat(expression, FormatKind::Time));
  if (kind == ElementKind::Date1 || kind == ElementKind::Date2)
    return isAccepted(checkStoredFormat(expression, FormatKind::Date));
  return true;
}

// The Empty kind yields an empty string, which survivesLineRecord then refuses, so paletteElement
// gives nothing for it.
std::string expressionFor(ElementKind kind, const PaletteValues& values) {
  switch (kind) {
    case ElementKind::Text:
      return quoteText(values.textBox);
    case ElementKind::Time:
      return values.timeFormat;
    case ElementKind::Date1:
    case ElementKind::Date2:
      return values.dateFormat;
    case ElementKind::Numbering:
      return values.numberingExpression;
    case ElementKind::Empty:
      break;
  }
  return std::string();
}

}  // namespace

std::optional<ElementKind> sourceKind(Target target) {
  if (const auto source = sourceAt(target)) return source->kind;
  return std::nullopt;
}

std::optional<CarriedElement> paletteElement(ElementKind kind, const PaletteValues& values) {
  // The checks judge the box contents before quoteText adds its quotes, so the quotes never count
  // as printable characters.
  if (kind == ElementKind::Text &&
      (!hasPrintableCharacter(values.textBox) || !isAllowedText(values.textBox)))
    return std::nullopt;
  std::string expression = expressionFor(kind, values);
  if (!survivesLineRecord(kind, expression)) return std::nullopt;
  return CarriedElement{kind, std::move(expression), std::nullopt};
}

// One quote is taken off each end only when both are there: "AB" in quotes gives AB, while a lone
// quote character is returned as it is.
std::string elementText(std::string_view expression) {
  if (expression.size() >= 2 && expression.front() == '"' && expression.back() == '"')
    expression = expression.substr(1, expression.size() - 2);
  return std::string(expression);
}

}  // namespace k36
