// Both format checks share one scanner; they differ only in their token lists,
// where tokens start, which characters a literal takes and how many.
#include "model/format_check.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "model/format_tokens.h"
#include "model/text_element.h"

namespace k36 {

namespace {

// \x80 euro, \xA3 pound, \xA5 yen (Windows-1252).
constexpr std::string_view kLiteralCharacters = "+-*.,:$&/@\x80\xA3\xA5 ";
static_assert(kLiteralCharacters.size() == 14, "a typed literal offers 14 characters");

struct TokenStart {
  std::size_t position;  // offset of the first character in the list
  std::size_t length;    // characters the token or group needs to be complete
};

// The list holds every token (or group) text; a token in progress is known by
// the offset where its text first occurs in the list.
struct ScanRules {
  std::string list;
  std::vector<TokenStart> starts;
  std::string_view literalSet;
  std::size_t maxLiteralChars;  // 0: any number
  bool trailingJoinIncomplete;
};

TokenFamily familyOf(FormatKind kind) {
  return kind == FormatKind::Time ? TokenFamily::Time : TokenFamily::Date;
}

// Adds a text to the list, or finds it there already (the short year lies
// inside the long one), and notes where it starts.
void listText(ScanRules& rules, std::string_view text) {
  std::size_t position = rules.list.find(text);
  if (position == std::string::npos) {
    position = rules.list.size();
    rules.list += text;
  }
  rules.starts.push_back({position, text.size()});
}

// The strict lists run the groups together with their joins, so a group is
// only complete when written exactly as "h1+h2", "ao1+ao2+ao3+ao4" and so on.
ScanRules strictRulesFor(FormatKind kind) {
  ScanRules rules{{}, {}, kLiteralCharacters, 1, kind == FormatKind::Time};
  for (const TokenGroup& group : tokenGroups())
    if (group.family == familyOf(kind)) listText(rules, group.text);
  return rules;
}

// The lenient lists hold the single tokens and the join.
ScanRules lenientRulesFor(FormatKind kind) {
  ScanRules rules{{}, {}, textCharacterSet(), 0, kind == FormatKind::Time};
  for (const FormatToken& token : kFormatTokens)
    if (token.family == familyOf(kind)) listText(rules, token.text);
  rules.list += '+';
  return rules;
}

const ScanRules& strictRules(FormatKind kind) {
  static const ScanRules time = strictRulesFor(FormatKind::Time);
  static const ScanRules date = strictRulesFor(FormatKind::Date);
  return kind == FormatKind::Time ? time : date;
}

const ScanRules& lenientRules(FormatKind kind) {
  static const ScanRules time = lenientRulesFor(FormatKind::Time);
  static const ScanRules date = lenientRulesFor(FormatKind::Date);
  return kind == FormatKind::Time ? time : date;
}

// Only two facts about the position matter: whether anything has been read
// yet (a leading join is wrong) and whether it is inside a literal.
enum class ScanState { Start, InLiteral, AfterItem };

// Reads the expression from the front. Every step either consumes one
// character or decides the verdict and drops the rest, so the scan always
// ends; running out of characters undecided means accepted.
class FormatScanner {
 public:
  FormatScanner(std::string_view expression, const ScanRules& rules)
      : m_rest(expression), m_rules(rules) {}

  FormatCheckResult run() {
    while (!m_rest.empty()) step(m_rest.front());
    return m_verdict;
  }

 private:
  void step(char c) {
    if (c == '+' && m_state == ScanState::Start) return decideWrong();
    if (m_state == ScanState::InLiteral) return literalCharacter(c);
    if (c == '"') return openQuote();
    tokenCharacter(c);
  }

  // A token or group in progress is kept across the literal: it may go on after it.
  void openQuote() {
    m_literalChars = 0;
    m_state = ScanState::InLiteral;
    consume();
    if (m_rest.empty()) decideIncomplete();
  }

  void literalCharacter(char c) {
    if (c == '"') return closeQuote();
    if (m_rules.literalSet.find(c) == std::string_view::npos) return decideWrong();
    ++m_literalChars;
    if (m_rules.maxLiteralChars != 0 && m_literalChars > m_rules.maxLiteralChars) {
      return decideWrong();
    }
    consume();
    if (m_rest.empty()) decideIncomplete();
  }

  // Ending on a literal is only complete when no token or group is left open
  // before it: "h1+" followed by a literal is as unfinished as "h1+" alone.
  void closeQuote() {
    m_state = ScanState::AfterItem;
    consume();
    if (m_rest.empty() && !m_token.empty()) decideIncomplete();
  }

  void tokenCharacter(char c) {
    m_token += c;
    const std::size_t position = m_rules.list.find(m_token);
    if (position == std::string_view::npos) return decideWrong();
    if (m_token == "+") return join();
    const TokenStart* start = startAt(position);
    // A text that first occurs inside a token, such as "2" or "o1", can
    // never grow into a token.
    if (start == nullptr) return decideWrong();
    consume();
    m_state = ScanState::AfterItem;
    if (m_token.size() >= start->length) {
      m_token.clear();
    } else if (m_rest.empty()) {
      decideIncomplete();
    }
  }

  void join() {
    consume();
    m_token.clear();
    if (m_rules.trailingJoinIncomplete && m_rest.empty()) decideIncomplete();
  }

  const TokenStart* startAt(std::size_t position) const {
    for (const TokenStart& start : m_rules.starts) {
      if (start.position == position) return &start;
    }
    return nullptr;
  }

  void consume() { m_rest.remove_prefix(1); }
  void decideWrong() { decide(std::string(m_rest)); }
  void decideIncomplete() { decide(std::string(kIncompleteMarker)); }
  void decide(FormatCheckResult verdict) {
    m_verdict = std::move(verdict);
    m_rest = {};
  }

  std::string_view m_rest;
  const ScanRules& m_rules;
  ScanState m_state = ScanState::Start;
  std::string m_token;
  std::size_t m_literalChars = 0;
  FormatCheckResult m_verdict;
};

}  // namespace

std::string_view literalCharacterSet() {
  return kLiteralCharacters;
}

FormatCheckResult checkOwnFormat(std::string_view expression, FormatKind kind) {
  return FormatScanner(expression, strictRules(kind)).run();
}

FormatCheckResult checkStoredFormat(std::string_view expression, FormatKind kind) {
  return FormatScanner(expression, lenientRules(kind)).run();
}

bool isAccepted(const FormatCheckResult& r) {
  return r.empty();
}

bool isIncomplete(const FormatCheckResult& r) {
  return r == kIncompleteMarker;
}

// The unconsumed rest is a suffix of the expression, so its size says where it starts.
FormatVerdict judgeOwnFormat(std::string_view expression, FormatKind kind) {
  const FormatCheckResult rest = checkOwnFormat(expression, kind);
  if (isAccepted(rest)) return {};
  if (isIncomplete(rest)) return {VerdictKind::Incomplete, 0, 0};
  return {VerdictKind::Wrong, expression.size() - rest.size(), rest.size()};
}

}  // namespace k36
