// Line records to device elements: items, fillers, and the tokens of time,
// date, numbering and text expressions.
#include "device/device_line.h"

#include <algorithm>
#include <array>
#include <optional>

#include "model/element_kind.h"

namespace k36 {
namespace {

constexpr int kGapUnit = 13;
constexpr char kQuote = '"';

struct Item {
  int position = 0;
  int kind = 0;
  std::string_view expression;
};

// One token of a time or date expression: the characters it starts with
// (empty prefix: the first character alone decides), what it becomes and how
// many characters it takes.
struct TokenRule {
  char first;
  std::string_view prefix;
  DeviceElementCode code;
  int length;
  std::uint8_t style;
  std::size_t consumed;
};

constexpr std::array<TokenRule, 4> kTimeTokens{{
    {'a', "ah1+ah2", DeviceElementCode::Hours, 2, kStyleField, 7},
    {'a', "am1+am2", DeviceElementCode::AmPm, 2, kStyleLiteral, 7},
    {'h', "", DeviceElementCode::Hours, 2, kStyleField, 5},
    {'m', "", DeviceElementCode::Minutes, 2, kStyleField, 5},
}};

// Date 1 codes; date 2 uses the same tokens with kDate2Shift added.
constexpr std::array<TokenRule, 5> kDateTokens{{
    {'d', "", DeviceElementCode::Day1, 2, kStyleField, 5},
    {'m', "", DeviceElementCode::Month1, 2, kStyleField, 7},
    {'a', "", DeviceElementCode::Month1, 4, kStyleText, 15},
    {'y', "y1+y2+y3+y4", DeviceElementCode::Year1, 4, kStyleField, 11},
    {'y', "y3+y4", DeviceElementCode::Year1, 2, kStyleField, 5},
}};
constexpr int kDate2Shift = 6;

enum class FieldKind { Time, Date1, Date2 };

template <std::size_t N>
const TokenRule* findToken(const std::array<TokenRule, N>& rules, std::string_view expression) {
  for (const TokenRule& rule : rules) {
    if (rule.first != expression.front()) continue;
    if (rule.prefix.empty() || expression.substr(0, rule.prefix.size()) == rule.prefix)
      return &rule;
  }
  return nullptr;
}

// The leading decimal digits of a field; nullopt when it starts with none.
// Large values are capped: every caller wants a small number.
std::optional<int> leadingNumber(std::string_view field) {
  constexpr int kCap = 1000000;
  if (field.empty() || field.front() < '0' || field.front() > '9') return std::nullopt;
  int value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') break;
    value = std::min(value * 10 + (c - '0'), kCap);
  }
  return value;
}

// Takes the next "#position#kind#expression" item off the front of `rest`;
// anything before its first "#" is passed over.
std::optional<Item> takeItem(std::string_view& rest) {
  const std::size_t start = rest.find('#');
  if (start == std::string_view::npos) return std::nullopt;
  std::array<std::string_view, 3> fields;
  std::size_t from = start + 1;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::size_t next = rest.find('#', from);
    const bool last = i + 1 == fields.size();
    if (next == std::string_view::npos && !last) return std::nullopt;
    fields[i] = rest.substr(from, next == std::string_view::npos ? next : next - from);
    from = next;
    if (!last) ++from;
  }
  rest = from == std::string_view::npos ? std::string_view{} : rest.substr(from);
  const auto position = leadingNumber(fields[0]);
  const auto kind = leadingNumber(fields[1]);
  if (!position || !kind) return std::nullopt;
  return Item{*position, *kind, fields[2]};
}

std::string_view unquoteText(std::string_view expression) {
  if (!expression.empty() && expression.front() == kQuote) expression.remove_prefix(1);
  if (!expression.empty() && expression.back() == kQuote) expression.remove_suffix(1);
  return expression;
}

DeviceElement makeElement(DeviceElementCode code, int length, std::uint8_t style,
                          int gapPositions) {
  DeviceElement element;
  element.code = code;
  element.length = length;
  element.gap = kGapUnit * gapPositions;
  element.font = kDeviceFont;
  element.style = style;
  return element;
}

DeviceElement textElement(std::string_view text, int gapPositions) {
  DeviceElement element =
      makeElement(DeviceElementCode::Text, static_cast<int>(text.size()), kStyleText, gapPositions);
  element.text = std::string(text);
  return element;
}

DeviceElement blankFiller(int width) {
  return textElement(std::string(width, ' '), 0);
}

// Builds one row. The count may run past the row; only the records that fit
// are written, so garbled input can never write out of bounds. Characters used
// on the line are every element's length plus the empty positions between them.
class LineEncoder {
 public:
  explicit LineEncoder(ElementRow& row) : m_row(row) { m_row.fill(DeviceElement{}); }

  int encodePlaceholders() {
    put(placeholderElement());
    put(placeholderElement());
    return finish();
  }

  int encodeRecord(std::string_view rest) {
    int previous = 0;
    while (!rest.empty()) {
      const std::optional<Item> item = takeItem(rest);
      if (!item || item->position <= previous || item->position > kPositionsPerLine) break;
      ElementKind kind = ElementKind::Empty;
      if (!kindFromNumber(item->kind, kind)) break;
      int gap = item->position - previous - 1;
      if (previous == 0 && item->position > 1) {
        put(blankFiller(item->position - 1));
        gap = 0;
      }
      previous = item->position;
      m_charsUsed += gap;
      addElement(kind, item->expression, gap);
    }
    if (m_charsUsed < kLineCapacity) put(blankFiller(kLineCapacity - m_charsUsed));
    return finish();
  }

 private:
  void put(const DeviceElement& element) {
    if (m_count < kElementsPerLine) m_row[static_cast<std::size_t>(m_count)] = element;
    ++m_count;
    m_charsUsed += element.length;
  }

  int finish() {
    m_row[static_cast<std::size_t>(std::min(m_count, kElementsPerLine))] = endElement();
    return m_count;
  }

  void addElement(ElementKind kind, std::string_view expression, int gap) {
    switch (kind) {
      case ElementKind::Text:
        return put(textElement(unquoteText(expression), gap));
      case ElementKind::Time:
        return addFields(FieldKind::Time, expression, gap);
      case ElementKind::Date1:
        return addFields(FieldKind::Date1, expression, gap);
      case ElementKind::Date2:
        return addFields(FieldKind::Date2, expression, gap);
      case ElementKind::Numbering:
        return addNumbering(expression, gap);
      case ElementKind::Empty:
        return;
    }
  }

  // The empty positions before a time or date element go to the first device
  // element its expression produces.
  void addFields(FieldKind field, std::string_view expression, int gap) {
    while (!expression.empty()) {
      if (expression.front() == '+') {
        expression.remove_prefix(1);
      } else if (expression.front() == kQuote) {
        addLiterals(expression, gap);
      } else if (const TokenRule* rule = fieldToken(field, expression)) {
        addToken(*rule, field == FieldKind::Date2, gap);
        expression.remove_prefix(std::min(rule->consumed, expression.size()));
      } else {
        expression.remove_prefix(1);
      }
    }
  }

  static const TokenRule* fieldToken(FieldKind field, std::string_view expression) {
    return field == FieldKind::Time ? findToken(kTimeTokens, expression)
                                    : findToken(kDateTokens, expression);
  }

  void addToken(const TokenRule& rule, bool date2, int& gap) {
    const DeviceElementCode code =
        date2 ? static_cast<DeviceElementCode>(static_cast<int>(rule.code) + kDate2Shift)
              : rule.code;
    put(makeElement(code, rule.length, rule.style, gap));
    gap = 0;
  }

  // A quoted literal gives one element per character between its quotes, so
  // a literal of several characters prints as the preview shows it.
  void addLiterals(std::string_view& expression, int& gap) {
    const std::size_t close = expression.find(kQuote, 1);
    if (close == std::string_view::npos) {
      expression = {};
      return;
    }
    for (char c : expression.substr(1, close - 1)) {
      DeviceElement element = makeElement(DeviceElementCode::Literal, 1, kStyleLiteral, gap);
      element.literal = c;
      put(element);
      gap = 0;
    }
    expression.remove_prefix(close + 1);
  }

  // The digit count is the number of "n" tokens; the device does the counting.
  void addNumbering(std::string_view expression, int gap) {
    const int digits = static_cast<int>(std::count(expression.begin(), expression.end(), 'n'));
    DeviceElement element = makeElement(DeviceElementCode::Numbering, digits, kStyleNumbering, gap);
    element.numberingMark = 1;
    put(element);
  }

  ElementRow& m_row;
  int m_count = 0;
  int m_charsUsed = 0;
};

}  // namespace

DeviceElement endElement() {
  DeviceElement element;
  element.code = DeviceElementCode::End;
  return element;
}

DeviceElement placeholderElement() {
  DeviceElement element = makeElement(DeviceElementCode::Placeholder, 10, kStyleText, 0);
  element.text = "__________";
  return element;
}

int encodeLineElements(std::string_view lineText, bool imprintEmpty, ElementRow& row) {
  LineEncoder encoder(row);
  if (imprintEmpty) return encoder.encodePlaceholders();
  return encoder.encodeRecord(lineText.substr(std::min(kSectionTagLength, lineText.size())));
}

}  // namespace k36
