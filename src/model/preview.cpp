// Rendering of line expressions into preview templates, with the block count.
#include "model/preview.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "model/format_tokens.h"
#include "model/string_ids.h"

namespace k36 {

namespace {

// Shown for a token whose letter a short string 145 does not supply.
constexpr char kMissingLetter = '?';

// A lone blank between two elements is spacing, not a block of its own.
constexpr std::string_view kBlankLiteral = "\" \"";

// How many characters the token starting the text takes, or 0 when no token
// starts with its first character. Where tokens of two lengths share the first
// character ("m1", "mo1") the second decides; when it matches neither, the
// shorter length counts.
std::size_t tokenLength(std::string_view rest) {
  std::size_t shortest = 0;
  for (const FormatToken& token : kFormatTokens) {
    if (token.text.front() != rest.front()) continue;
    if (rest.size() > 1 && token.text[1] == rest[1]) return token.text.size();
    if (shortest == 0 || token.text.size() < shortest) shortest = token.text.size();
  }
  return shortest;
}

// One rendering pass. Every step consumes at least one character, so
// rendering ends on any input.
class LineRenderer {
 public:
  LineRenderer(std::string_view expression, std::string letters)
      : m_rest(expression), m_letters(std::move(letters)) {}

  std::string run() {
    while (!m_rest.empty()) {
      if (m_insideQuotes) {
        literalStep();
      } else {
        outsideStep();
      }
    }
    return m_output;
  }

  int blocks() const { return m_blocks; }

 private:
  void outsideStep() {
    const char c = m_rest.front();
    if (c == '"') return openQuote();
    if (c == '+') return consume(1);
    takeToken();
  }

  void openQuote() {
    if (m_rest.substr(0, kBlankLiteral.size()) != kBlankLiteral) ++m_blocks;
    m_insideQuotes = true;
    consume(1);
  }

  // Copies up to the closing quote, or to the end when there is none.
  void literalStep() {
    if (m_rest.front() == '"') {
      m_insideQuotes = false;
      return consume(1);
    }
    const std::size_t close = std::min(m_rest.find('"'), m_rest.size());
    m_output += m_rest.substr(0, close);
    consume(close);
  }

  // A character that starts no token, and a token cut short by the end of
  // the expression, are dropped without output.
  void takeToken() {
    const std::size_t length = tokenLength(m_rest);
    if (length == 0) return consume(1);
    if (length > m_rest.size()) return consume(m_rest.size());
    const FormatToken* token = findFormatToken(m_rest.substr(0, length));
    consume(length);
    if (token == nullptr) return;
    m_output += letter(token->letter);
    if (token->opensBlock) ++m_blocks;
  }

  char letter(std::size_t index) const {
    return index < m_letters.size() ? m_letters[index] : kMissingLetter;
  }

  void consume(std::size_t count) { m_rest.remove_prefix(count); }

  std::string_view m_rest;
  std::string m_letters;
  std::string m_output;
  int m_blocks = 0;
  bool m_insideQuotes = false;
};

}  // namespace

Preview::Preview(const StringTable& strings) : m_strings(strings) {}

Preview::~Preview() = default;

std::string Preview::renderLine(std::string_view expression, Line line) {
  LineRenderer renderer(expression, m_strings.text(kStrTemplateLetters));
  std::string output = renderer.run();
  m_blocks[lineIndex(line)] = renderer.blocks();
  return output;
}

int Preview::blockCount(Line line) const {
  return m_blocks[lineIndex(line)];
}

}  // namespace k36
