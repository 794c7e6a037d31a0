// Line records to device elements: items, fillers, and the tokens of time,
// date, numbering and text expressions.
#include "device/device_line.h"

#include <algorithm>
#include <optional>

#include "model/element_kind.h"
#include "model/format_tokens.h"
#include "model/line_record.h"

namespace k36 {
namespace {

constexpr int kGapUnit = 13;
constexpr char kQuote = '"';
// Date 2 has codes of its own, this far after those of date 1.
constexpr int kDate2Shift = 6;

struct FieldCode {
  DeviceElementCode code;
  std::uint8_t style;
};

FieldCode fieldCode(PrintedField field) {
  switch (field) {
    case PrintedField::Hours:
      return {DeviceElementCode::Hours, kStyleField};
    case PrintedField::Minutes:
      return {DeviceElementCode::Minutes, kStyleField};
    case PrintedField::AmPm:
      return {DeviceElementCode::AmPm, kStyleLiteral};
    case PrintedField::Day:
      return {DeviceElementCode::Day1, kStyleField};
    case PrintedField::Month:
      return {DeviceElementCode::Month1, kStyleField};
    case PrintedField::MonthName:
      return {DeviceElementCode::Month1, kStyleText};
    case PrintedField::Year:
      break;
  }
  return {DeviceElementCode::Year1, kStyleField};
}

// The group the expression starts with. Its first character names the group;
// where two groups of the family share that character ("ah1+ah2" and
// "am1+am2", the two ways of writing the year) the group must be written out
// in full.
const TokenGroup* groupAt(TokenFamily family, std::string_view expression) {
  const TokenGroup* named = nullptr;
  int sharing = 0;
  for (const TokenGroup& group : tokenGroups()) {
    if (group.family != family || group.text.front() != expression.front()) continue;
    if (expression.substr(0, group.text.size()) == group.text) return &group;
    named = &group;
    ++sharing;
  }
  return sharing == 1 ? named : nullptr;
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

  int encodeRecord(std::string_view record) {
    LineRecordReader reader(record);
    int previous = 0;
    while (const std::optional<LineEntry> entry = reader.next()) {
      int gap = entry->position - previous - 1;
      if (previous == 0 && entry->position > 1) {
        put(blankFiller(entry->position - 1));
        gap = 0;
      }
      previous = entry->position;
      m_charsUsed += gap;
      addElement(entry->kind, entry->expression, gap);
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
        return addFields(TokenFamily::Time, false, expression, gap);
      case ElementKind::Date1:
        return addFields(TokenFamily::Date, false, expression, gap);
      case ElementKind::Date2:
        return addFields(TokenFamily::Date, true, expression, gap);
      case ElementKind::Numbering:
        return addNumbering(expression, gap);
      case ElementKind::Empty:
        return;
    }
  }

  // The empty positions before a time or date element go to the first device
  // element its expression produces.
  void addFields(TokenFamily family, bool date2, std::string_view expression, int gap) {
    while (!expression.empty()) {
      if (expression.front() == '+') {
        expression.remove_prefix(1);
      } else if (expression.front() == kQuote) {
        addLiterals(expression, gap);
      } else if (const TokenGroup* group = groupAt(family, expression)) {
        addGroup(*group, date2, gap);
        expression.remove_prefix(std::min(group->text.size(), expression.size()));
      } else {
        expression.remove_prefix(1);
      }
    }
  }

  void addGroup(const TokenGroup& group, bool date2, int& gap) {
    const FieldCode field = fieldCode(group.field);
    const DeviceElementCode code =
        date2 ? static_cast<DeviceElementCode>(static_cast<int>(field.code) + kDate2Shift)
              : field.code;
    put(makeElement(code, group.width, field.style, gap));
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
