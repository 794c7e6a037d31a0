// The strict and the lenient format check.
#include "model/format_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/format_presets.h"
#include "model/text_element.h"
#include "support/random_expressions.h"

namespace k36 {
namespace {

const std::string kIncomplete(kIncompleteMarker);
const std::string kAccepted;

struct Case {
  std::string expression;
  std::string expected;  // kAccepted, kIncomplete or the rest from the offending character
};

void expectVerdicts(FormatCheckResult (*check)(std::string_view, FormatKind), FormatKind kind,
                    const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(check(c.expression, kind), c.expected) << c.expression;
  }
}

TEST(FormatCheck, VerdictHelpersTellTheThreeMeaningsApart) {
  EXPECT_EQ(kIncomplete,
            "#\xAB"
            "incomplete\xBB#");
  EXPECT_TRUE(isAccepted(""));
  EXPECT_FALSE(isIncomplete(""));
  EXPECT_TRUE(isIncomplete(kIncomplete));
  EXPECT_FALSE(isAccepted(kIncomplete));
  EXPECT_FALSE(isAccepted("3"));
  EXPECT_FALSE(isIncomplete("3"));
}

TEST(FormatCheck, LiteralSetIsTheSignsAndCurrenciesOfTheTextSetAndTheBlank) {
  const std::string_view set = literalCharacterSet();
  EXPECT_EQ(set, "+-*.,:$&/@\x80\xA3\xA5 ");
  for (char c : set) EXPECT_EQ(isAllowedText(std::string(1, c)), 1) << c;
}

TEST(FormatCheck, StrictTimeRequiresWholeGroups) {
  expectVerdicts(checkOwnFormat, FormatKind::Time,
                 {
                     {"", kAccepted},
                     {"h1+h2", kAccepted},
                     {"ah1+ah2+\":\"+m1+m2", kAccepted},
                     {"am1+am2", kAccepted},
                     {"h1+h2\":\"m1+m2", kAccepted},  // no join needed around a literal
                     {"h1+h2m1+m2", kAccepted},       // nor between groups
                     {"h1+h2+\":\"", kAccepted},
                     {"h1+h2+\"\x80\"", kAccepted},
                     {"h1+h", kIncomplete},
                     {"h1", kIncomplete},
                     {"h1+h2+\"", kIncomplete},
                     {"h1+h2+\":", kIncomplete},
                     {"h1+h2+", kIncomplete},  // a trailing join after a time group
                     {"+h1+h2", "+h1+h2"},
                     {"h2", "2"},  // "h2" lies inside the hour group, it starts none
                     {"h1+h3", "3"},
                     {"h1h2", "h2"},  // inside a group the joins are required
                     {"h1+h2+\"::\"+m1+m2", ":\"+m1+m2"},
                     {"h1+h2+\"A\"", "A\""},  // letters are text, not literal characters
                     {"h1+h2+\"a\"", "a\""},
                     {"d1+d2", "d1+d2"},
                 });
}

TEST(FormatCheck, StrictDateRequiresWholeGroups) {
  expectVerdicts(checkOwnFormat, FormatKind::Date,
                 {
                     {"d1+d2+", kAccepted},  // a trailing join after a date group is fine
                     {"d1+d2+\"/\"+y3+y4", kAccepted},
                     {"ao1+ao2+ao3+ao4+\" \"+y1+y2+y3+y4", kAccepted},
                     {"ao1+ao2+ao3", kIncomplete},
                     {"y1+y2", kIncomplete},
                     {"mo1", kIncomplete},
                     {"d2", "2"},
                     {"o1", "o1"},
                     {"y3+y5", "5"},
                     {"h1+h2", "h1+h2"},
                 });
}

// A group left open before a closing literal is unfinished: the device image
// would otherwise read the literal as part of the group.
TEST(FormatCheck, AGroupLeftOpenBeforeTheFinalLiteralIsIncomplete) {
  EXPECT_EQ(checkOwnFormat("h1+\":\"", FormatKind::Time), kIncomplete);
  EXPECT_EQ(checkOwnFormat("d1+d2+\".\"+y1+y2+\".\"", FormatKind::Date), kIncomplete);
  EXPECT_EQ(checkStoredFormat("h\":\"", FormatKind::Time), kIncomplete);
  // A group may still go on after a literal and be completed there.
  EXPECT_EQ(checkOwnFormat("h1+\":\"h2", FormatKind::Time), kAccepted);
}

TEST(FormatCheck, LenientTimeAcceptsSingleTokensAndTextLiterals) {
  expectVerdicts(checkStoredFormat, FormatKind::Time,
                 {
                     {"", kAccepted},
                     {"h1h2", kAccepted},
                     {"ah1ah2am1am2m1m2", kAccepted},
                     {"h1+h2+\":\"+m1+m2+\" \"+am1+am2", kAccepted},
                     {"h1+h2+\"ABC\"+m1+m2", kAccepted},
                     {"\"\xC4\xD6 \x80\"", kAccepted},
                     {"h1+h2+", kIncomplete},
                     {"h1+h", kIncomplete},
                     {"am", kIncomplete},
                     {"h1+\"AB", kIncomplete},
                     {"h1+h2+\"ab\"", "ab\""},
                     {"+h1", "+h1"},
                     {"hx", "x"},
                     {"h+", "+"},
                     {"h1+h2+\"A#\"", "#\""},
                     // Texts that only occur inside a token never become one.
                     {"1h2", "1h2"},
                     {"h1+2", "2"},
                 });
}

TEST(FormatCheck, LenientDateAcceptsSingleTokensAndTextLiterals) {
  expectVerdicts(checkStoredFormat, FormatKind::Date,
                 {
                     {"d1+d2+", kAccepted},
                     {"d1d2mo1mo2ao1ao2ao3ao4y1y2y3y4", kAccepted},
                     {"y4+\" - \"+d1", kAccepted},
                     {"y", kIncomplete},
                     {"ao", kIncomplete},
                     {"o1", "o1"},
                     {"d1+1", "1"},
                     {"mo3", "3"},
                     {"h1", "h1"},
                 });
}

TEST(FormatCheck, EveryPresetPassesBothChecks) {
  for (FormatKind kind : {FormatKind::Time, FormatKind::Date}) {
    for (const FormatPreset& preset : kind == FormatKind::Time ? timePresets() : datePresets()) {
      EXPECT_EQ(checkOwnFormat(preset.expression, kind), kAccepted) << preset.expression;
      EXPECT_EQ(checkStoredFormat(preset.expression, kind), kAccepted) << preset.expression;
    }
  }
}

// Whatever the input, a check ends, and a "wrong" verdict is a non-empty tail
// of the expression.
TEST(FormatCheck, ArbitraryBytesEndWithAVerdictOfTheThreeKinds) {
  for (const std::string& expression : randomExpressions(400)) {
    for (auto check : {checkOwnFormat, checkStoredFormat}) {
      for (FormatKind kind : {FormatKind::Time, FormatKind::Date}) {
        const FormatCheckResult r = check(expression, kind);
        if (isAccepted(r) || isIncomplete(r)) continue;
        ASSERT_LE(r.size(), expression.size()) << expression;
        EXPECT_EQ(expression.substr(expression.size() - r.size()), r) << expression;
      }
    }
  }
}

// The quote of a wrong verdict starts at the offending character and runs
// to the end, counted in the expression's bytes.
TEST(FormatCheck, VerdictLocatesTheWrongPart) {
  struct VerdictCase {
    std::string expression;
    FormatKind kind;
    FormatVerdict verdict;
  } cases[] = {
      {"h1+h2", FormatKind::Time, {VerdictKind::Accepted, 0, 0}},
      {"h1+h", FormatKind::Time, {VerdictKind::Incomplete, 0, 0}},
      {"h1+h3", FormatKind::Time, {VerdictKind::Wrong, 4, 1}},
      {"+h1+h2", FormatKind::Time, {VerdictKind::Wrong, 0, 6}},
      {"d1+d2+\"\x1A\"", FormatKind::Date, {VerdictKind::Wrong, 7, 2}},
      {"h1+h2", FormatKind::Date, {VerdictKind::Wrong, 0, 5}},
  };
  for (const VerdictCase& c : cases)
    EXPECT_EQ(judgeOwnFormat(c.expression, c.kind), c.verdict) << c.expression;
}

}  // namespace
}  // namespace k36
