// The token groups, joined from the token list so that the two cannot differ.
#include "model/format_tokens.h"

namespace k36 {
namespace {

struct GroupSpan {
  std::string_view firstToken;
  int width;
  PrintedField field;
};

// A year is written with all four digits or with the last two.
constexpr std::array<GroupSpan, 9> kGroupSpans{{
    {"h1", 2, PrintedField::Hours},
    {"ah1", 2, PrintedField::Hours},
    {"m1", 2, PrintedField::Minutes},
    {"am1", 2, PrintedField::AmPm},
    {"d1", 2, PrintedField::Day},
    {"mo1", 2, PrintedField::Month},
    {"ao1", 4, PrintedField::MonthName},
    {"y1", 4, PrintedField::Year},
    {"y3", 2, PrintedField::Year},
}};

std::size_t tokenIndex(std::string_view text) {
  return static_cast<std::size_t>(findFormatToken(text) - kFormatTokens.data());
}

TokenGroup joinGroup(const GroupSpan& span) {
  const std::size_t first = tokenIndex(span.firstToken);
  TokenGroup group{{}, kFormatTokens[first].family, span.field, span.width};
  for (std::size_t k = first; k < first + static_cast<std::size_t>(span.width); ++k) {
    if (k != first) group.text += '+';
    group.text += kFormatTokens[k].text;
  }
  return group;
}

}  // namespace

const std::vector<TokenGroup>& tokenGroups() {
  static const std::vector<TokenGroup> groups = [] {
    std::vector<TokenGroup> joined;
    for (const GroupSpan& span : kGroupSpans) joined.push_back(joinGroup(span));
    return joined;
  }();
  return groups;
}

const FormatToken* findFormatToken(std::string_view text) {
  for (const FormatToken& token : kFormatTokens)
    if (token.text == text) return &token;
  return nullptr;
}

}  // namespace k36
