// The preset time and date formats and the matching of a stored format.
#include "model/format_presets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/preview.h"
#include "model/string_table.h"

namespace k36 {
namespace {

std::vector<int> controlsOf(const std::vector<FormatPreset>& presets) {
  std::vector<int> controls;
  for (const FormatPreset& p : presets) controls.push_back(p.controlId);
  return controls;
}

TEST(FormatPresets, EachDialogOffersItsPresetsInTableOrder) {
  EXPECT_EQ(controlsOf(timePresets()), (std::vector<int>{1123, 1124}));
  EXPECT_EQ(controlsOf(datePresets()),
            (std::vector<int>{1123, 1124, 1138, 1139, 1140, 1141, 1142, 1143}));
  // The first preset is the format used when no settings can be read.
  EXPECT_EQ(timePresets().front().expression, "h1+h2+\":\"+m1+m2");
  EXPECT_EQ(datePresets().front().expression, "d1+d2+\".\"+mo1+mo2+\".\"+y1+y2+y3+y4");
}

// Each caption is the preview of its expression, in places with a trailing
// blank that belongs to the caption text.
TEST(FormatPresets, CaptionsShowWhatTheExpressionsRenderAs) {
  const StringTable strings = StringTable::german();
  Preview preview(strings);
  const std::vector<std::string_view> trailingBlank = {"xmhh:mm ", "TT.MMMM JJJJ ", "TT.MMMM JJ "};
  for (const auto* presets : {&timePresets(), &datePresets()}) {
    for (const FormatPreset& preset : *presets) {
      std::string caption(preset.caption);
      const bool blank = std::find(trailingBlank.begin(), trailingBlank.end(), preset.caption) !=
                         trailingBlank.end();
      if (blank) caption.pop_back();
      EXPECT_EQ(preview.renderLine(preset.expression, Line::A), caption) << preset.expression;
    }
  }
}

TEST(FormatPresets, MatchPresetGivesTheControlOfTheFirstEqualExpression) {
  for (const auto* presets : {&timePresets(), &datePresets()}) {
    for (const FormatPreset& preset : *presets) {
      EXPECT_EQ(matchPreset(preset.expression, *presets), preset.controlId) << preset.expression;
    }
  }
  const std::vector<FormatPreset> twice = {{1, "a", "h1+h2"}, {2, "b", "h1+h2"}};
  EXPECT_EQ(matchPreset("h1+h2", twice), 1);
}

TEST(FormatPresets, AnyOtherExpressionIsTheOwnFormat) {
  for (std::string_view expression :
       {"", "h1+h2+\":\"+m1+m2 ", "H1+h2+\":\"+m1+m2", "h1+h2\":\"m1+m2", "d1+d2+\".\"+mo1+mo2"}) {
    EXPECT_EQ(matchPreset(expression, timePresets()), kOwnFormatControl) << expression;
  }
  EXPECT_EQ(matchPreset("h1+h2+\":\"+m1+m2", datePresets()), kOwnFormatControl);
  EXPECT_EQ(kOwnFormatControl, 1125);
}

}  // namespace
}  // namespace k36
