// Syntax checks of time and date format expressions: the strict check of a
// format the user types, and the lenient check of a line read back from a file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace k36 {

enum class FormatKind { Time, Date };

// A check's verdict as text: empty when accepted, kIncompleteMarker when the
// expression stops before a literal, token or group is complete, otherwise the
// unconsumed rest of the expression beginning with the offending character.
using FormatCheckResult = std::string;

inline constexpr std::string_view kIncompleteMarker =
    "#\xAB"
    "incomplete\xBB#";

// The 14 bytes a literal of a typed time or date format may hold.
std::string_view literalCharacterSet();

// Strict: tokens only in their fixed groups, at most one literal set character
// per literal.
FormatCheckResult checkOwnFormat(std::string_view expression, FormatKind kind);

// Lenient: single tokens in any order, literals of any length from the text
// character set.
FormatCheckResult checkStoredFormat(std::string_view expression, FormatKind kind);

bool isAccepted(const FormatCheckResult& r);
bool isIncomplete(const FormatCheckResult& r);

enum class VerdictKind { Accepted, Incomplete, Wrong };

// The strict check's verdict in positions of the expression, so a front end
// can quote the wrong part in the characters it shows.
struct FormatVerdict {
  VerdictKind kind = VerdictKind::Accepted;
  std::size_t wrongStart = 0;   // the offending character; Wrong only
  std::size_t wrongLength = 0;  // from there to the end of the expression

  bool operator==(const FormatVerdict& other) const {
    return kind == other.kind && wrongStart == other.wrongStart && wrongLength == other.wrongLength;
  }
};

FormatVerdict judgeOwnFormat(std::string_view expression, FormatKind kind);

}  // namespace k36
