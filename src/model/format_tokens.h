// The tokens of time, date and numbering expressions, listed once: the
// template letter each shows, and the groups a typed format writes them in.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace k36 {

enum class TokenFamily { Time, Date, Numbering };

struct FormatToken {
  std::string_view text;
  TokenFamily family;
  std::size_t letter;  // index into the template letters
  // A group counts as one block, at the token that every way of writing the
  // group holds: the last year digit (a short year has no first) and the last
  // numbering digit.
  bool opensBlock;
};

// The order within a family is the order the lenient check lists its tokens in.
inline constexpr std::array<FormatToken, 28> kFormatTokens{{
    {"h1", TokenFamily::Time, 0, true},        {"h2", TokenFamily::Time, 1, false},
    {"ah1", TokenFamily::Time, 0, true},       {"ah2", TokenFamily::Time, 1, false},
    {"m1", TokenFamily::Time, 2, true},        {"m2", TokenFamily::Time, 3, false},
    {"am1", TokenFamily::Time, 4, true},       {"am2", TokenFamily::Time, 5, false},
    {"d1", TokenFamily::Date, 6, true},        {"d2", TokenFamily::Date, 7, false},
    {"mo1", TokenFamily::Date, 8, true},       {"mo2", TokenFamily::Date, 9, false},
    {"ao1", TokenFamily::Date, 8, true},       {"ao2", TokenFamily::Date, 9, false},
    {"ao3", TokenFamily::Date, 10, false},     {"ao4", TokenFamily::Date, 11, false},
    {"y1", TokenFamily::Date, 12, false},      {"y2", TokenFamily::Date, 13, false},
    {"y3", TokenFamily::Date, 14, false},      {"y4", TokenFamily::Date, 15, true},
    {"n1", TokenFamily::Numbering, 16, false}, {"n2", TokenFamily::Numbering, 16, false},
    {"n3", TokenFamily::Numbering, 16, false}, {"n4", TokenFamily::Numbering, 16, false},
    {"n5", TokenFamily::Numbering, 16, false}, {"n6", TokenFamily::Numbering, 16, false},
    {"n7", TokenFamily::Numbering, 16, false}, {"n8", TokenFamily::Numbering, 16, true},
}};

// What a group of tokens stands for on the stamp.
enum class PrintedField { Hours, Minutes, AmPm, Day, Month, MonthName, Year };

// Tokens that a typed format writes together, joined by "+" ("h1+h2"); the
// width is the number of tokens, one printed character each.
struct TokenGroup {
  std::string text;
  TokenFamily family;
  PrintedField field;
  int width;
};

// In the order the strict check lists them.
const std::vector<TokenGroup>& tokenGroups();

// The token whose text is exactly the given one, or nullptr.
const FormatToken* findFormatToken(std::string_view text);

}  // namespace k36
