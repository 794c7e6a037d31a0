// The steps of a rendering: tokens to template letters, literals copied, blocks counted.
#include "model/line_renderer.h"

#include <algorithm>

#include "model/format_tokens.h"

namespace k36 {
namespace {

// Shown for a token whose letter a short string 145 does not supply.
constexpr char kMissingLetter = '?';

// A lone blank between two elements is spacing, not a block of its own.
constexpr std::string_view kBlankLiteral = "\" \"";

struct TokenMatch {
  std::size_t length;        // 0 when no token starts with the first character
  const FormatToken* token;  // nullptr when the characters form none
};

// How many characters the token starting the text takes, and which token it
// is. Where tokens of two lengths share the first character ("m1", "mo1") the
// second decides; when it matches neither, the shorter length counts.
TokenMatch tokenAt(std::string_view rest) {
  TokenMatch match{0, nullptr};
  bool secondMatched = false;
  for (const FormatToken& token : kFormatTokens) {
    if (token.text.front() != rest.front()) continue;
    const bool second = rest.size() > 1 && token.text[1] == rest[1];
    if (second && rest.substr(0, token.text.size()) == token.text)
      return {token.text.size(), &token};
    if (second && !secondMatched) {
      match.length = token.text.size();
      secondMatched = true;
    } else if (!secondMatched && (match.length == 0 || token.text.size() < match.length)) {
      match.length = token.text.size();
    }
  }
  return match;
}

}  // namespace

void LineRenderer::append(std::string_view piece) {
  m_waiting += piece;
  read(false);
}

LineRenderer::Result LineRenderer::result() const {
  LineRenderer end(m_letters);
  end.m_waiting = m_waiting;
  end.m_insideQuotes = m_insideQuotes;
  end.read(true);
  return {m_output + end.m_output, m_blocks + end.m_blocks};
}

void LineRenderer::read(bool atEnd) {
  std::string_view rest = m_waiting;
  while (!rest.empty()) {
    const std::size_t used = m_insideQuotes ? literalStep(rest) : outsideStep(rest, atEnd);
    if (used == 0) break;
    rest.remove_prefix(used);
  }
  m_waiting.erase(0, m_waiting.size() - rest.size());
}

std::size_t LineRenderer::outsideStep(std::string_view rest, bool atEnd) {
  const char c = rest.front();
  if (c == '"') return openQuote(rest, atEnd);
  if (c == '+') return 1;
  return takeToken(rest, atEnd);
}

std::size_t LineRenderer::openQuote(std::string_view rest, bool atEnd) {
  const std::string_view head = rest.substr(0, kBlankLiteral.size());
  const bool mayBeBlank = kBlankLiteral.substr(0, head.size()) == head;
  if (!atEnd && head.size() < kBlankLiteral.size() && mayBeBlank) return 0;
  if (head != kBlankLiteral) ++m_blocks;
  m_insideQuotes = true;
  return 1;
}

// Copies up to the closing quote, or to the end when there is none.
std::size_t LineRenderer::literalStep(std::string_view rest) {
  if (rest.front() == '"') {
    m_insideQuotes = false;
    return 1;
  }
  const std::size_t close = std::min(rest.find('"'), rest.size());
  m_output += rest.substr(0, close);
  return close;
}

// A character that starts no token, and a token cut short by the end of the
// expression, are dropped without output.
std::size_t LineRenderer::takeToken(std::string_view rest, bool atEnd) {
  const TokenMatch match = tokenAt(rest);
  if (match.length == 0) return 1;
  if (match.length > rest.size()) return atEnd ? rest.size() : 0;
  if (match.token != nullptr) {
    m_output += letter(match.token->letter);
    if (match.token->opensBlock) ++m_blocks;
  }
  return match.length;
}

char LineRenderer::letter(std::size_t index) const {
  return index < m_letters.size() ? m_letters[index] : kMissingLetter;
}

}  // namespace k36
