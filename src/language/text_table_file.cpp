// Line-by-line reading of a language module's text tables.
#include "language/text_table_file.h"

#include <optional>
#include <set>

namespace k36 {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// Only spaces and tabs count as blanks; any other character ends the skip.
void skipBlanks(std::string_view& rest) {
  while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
}

// A resource number: 1 to 9 decimal digits, so it always fits an int.
std::optional<int> takeNumber(std::string_view& rest) {
  std::size_t digits = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  // Nine digits at most keeps 999999999 within a 32-bit int, so no overflow check is needed. Ten
  // digits are refused, even with leading zeros.
  if (digits == 0 || digits > 9) return std::nullopt;
  int value = 0;
  for (std::size_t i = 0; i < digits; ++i) value = value * 10 + (rest[i] - '0');
  // The digits are consumed only on success; on failure rest is untouched, and the caller rejects
  // the line anyway.
  rest.remove_prefix(digits);
  return value;
}

std::optional<char> unescape(char c) {
  switch (c) {
    case '"':
      return '"';
    case '\\':
      return '\\';
    case 'n':
      return '\n';
    case 't':
      return '\t';
    default:
      // Any other escape, such as "\x", makes the line malformed.
      return std::nullopt;
  }
}

// The quoted text at the start of rest, up to its closing quote.
std::optional<std::string> takeQuoted(std::string_view& rest) {
  if (rest.empty() || rest.front() != '"') return std::nullopt;
  rest.remove_prefix(1);
  std::string text;
  while (!rest.empty()) {
    const char c = rest.front();
    rest.remove_prefix(1);
    if (c == '"') return text;
    if (c != '\\') {
      text.push_back(c);
      continue;
    }
    // A backslash as the last character of the line has nothing to escape.
    if (rest.empty()) return std::nullopt;
    const std::optional<char> escaped = unescape(rest.front());
    if (!escaped) return std::nullopt;
    text.push_back(*escaped);
    rest.remove_prefix(1);
  }
  // No closing quote before the end of the line. A line ends at '\n', so a text cannot span lines
  // and gets its line breaks only from \n.
  return std::nullopt;
}

std::optional<TextTableEntry> parseEntry(std::string_view line, std::size_t numbersPerEntry) {
  TextTableEntry entry;
  for (std::size_t i = 0; i < numbersPerEntry; ++i) {
    const std::optional<int> number = takeNumber(line);
    // Each number must be followed by a blank. With two numbers, 102"x" fails this check and 102
    // "x" fails at the second takeNumber.
    if (!number || line.empty() || !isBlank(line.front())) return std::nullopt;
    entry.numbers.push_back(*number);
    skipBlanks(line);
  }
  std::optional<std::string> text = takeQuoted(line);
  skipBlanks(line);
  // Only blanks may follow the closing quote, so a trailing "# note" makes the line malformed.
  if (!text || !line.empty()) return std::nullopt;
  entry.text = std::move(*text);
  return entry;
}

bool isComment(std::string_view line) {
  skipBlanks(line);
  // A line of blanks only is a comment too; '#' counts only as the first non-blank character.
  return line.empty() || line.front() == '#';
}

std::string_view takeLine(std::string_view& rest) {
  const std::size_t end = rest.find('\n');
  std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  // Dropping the carriage return makes CRLF files read like LF files.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

TextTable parseTextTable(std::string_view content, std::size_t numbersPerEntry) {
  TextTable table;
  std::set<std::vector<int>> seen;
  // Comment lines are counted too, so errorLine matches the line number an editor shows. A final
  // newline leaves content empty, so it adds no extra line.
  for (int lineNumber = 1; !content.empty(); ++lineNumber) {
    const std::string_view line = takeLine(content);
    if (isComment(line)) continue;
    std::optional<TextTableEntry> entry = parseEntry(line, numbersPerEntry);
    // The whole number list is the key: in captions, "102 1092" twice is refused, but control 1 in
    // two dialogs is not.
    if (!entry || !seen.insert(entry->numbers).second) {
      table.errorLine = lineNumber;
      return table;
    }
    table.entries.push_back(std::move(*entry));
  }
  return table;
}

}  // namespace k36
