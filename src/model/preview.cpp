// Rendering of line expressions into preview templates, with the block count.
#include "model/preview.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "model/string_ids.h"

namespace k36 {

namespace {

struct TemplateToken {
  std::string_view token;
  std::size_t letter;  // index into the template letters
  bool opensBlock;
};

constexpr std::array<TemplateToken, 28> kTemplateTokens{{
    {"h1", 0, true},    {"h2", 1, false},  {"ah1", 0, true},  {"ah2", 1, false}, {"m1", 2, true},
    {"m2", 3, false},   {"am1", 4, true},  {"am2", 5, false}, {"d1", 6, true},   {"d2", 7, false},
    {"mo1", 8, true},   {"mo2", 9, false}, {"ao1", 8, true},  {"ao2", 9, false}, {"ao3", 10, false},
    {"ao4", 11, false}, {"y1", 12, false}, {"y2", 13, false}, {"y3", 14, false}, {"y4", 15, true},
    {"n1", 16, false},  {"n2", 16, false}, {"n3", 16, false}, {"n4", 16, false}, {"n5", 16, false},
    {"n6", 16, false},  {"n7", 16, false}, {"n8", 16, true},
}};

// Shown for a token whose letter a short string 145 does not supply.
constexpr char kMissingLetter = '?';

// A lone blank between two elements is spacing, not a block of its own.
constexpr std::string_view kBlankLiteral = "\" \"";

const TemplateToken* findToken(std::string_view text) {
  for (const TemplateToken& t : kTemplateTokens) {
    if (t.token == text) return &t;
  }
  return nullptr;
}

// How many characters the token starting the text takes, or 0 when no token
// starts with its first character.
std::size_t tokenLength(std::string_view rest) {
  switch (rest.front()) {
    case 'a':
      return 3;
    case 'm':
      return rest.substr(0, 2) == "mo" ? 3 : 2;
    case 'h':
    case 'd':
    case 'y':
    case 'n':
      return 2;
    default:
      return 0;
  }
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
    const TemplateToken* token = findToken(m_rest.substr(0, length));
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

std::string Preview::renderLine(std::string_view expression, int line) {
  LineRenderer renderer(expression, m_strings.text(kStrTemplateLetters));
  std::string output = renderer.run();
  (line == 1 ? m_blocksA : m_blocksB) = renderer.blocks();
  return output;
}

int Preview::blockCount(int line) const {
  return line == 1 ? m_blocksA : m_blocksB;
}

}  // namespace k36
