// Preset tables. The first entry of each is the format used when no settings
// can be read; the captions' trailing blanks are part of the texts.
#include "model/format_presets.h"

#include <utility>

namespace k36 {

const std::vector<FormatPreset>& timePresets() {
  // The table is built on the first call as a function-local static, so the returned reference
  // stays valid for the rest of the program.
  static const std::vector<FormatPreset> presets{
      {kCtlPreset1, "hh:mm", "h1+h2+\":\"+m1+m2"},
      {kCtlPreset2, "xmhh:mm ", "am1+am2+ah1+ah2+\":\"+m1+m2"},
  };
  return presets;
}

const std::vector<FormatPreset>& datePresets() {
  static const std::vector<FormatPreset> presets{
      {kCtlPreset1, "TT.MM.JJJJ", "d1+d2+\".\"+mo1+mo2+\".\"+y1+y2+y3+y4"},
      {kCtlPreset2, "JJJJ-MM-TT", "y1+y2+y3+y4+\"-\"+mo1+mo2+\"-\"+d1+d2"},
      {kCtlPreset3, "TT.MMMM JJJJ ", "d1+d2+\".\"+ao1+ao2+ao3+ao4+\" \"+y1+y2+y3+y4"},
      {kCtlPreset4, "MMMM TT JJJJ", "ao1+ao2+ao3+ao4+\" \"+d1+d2+\" \"+y1+y2+y3+y4"},
      {kCtlPreset5, "TT.MM.JJ", "d1+d2+\".\"+mo1+mo2+\".\"+y3+y4"},
      {kCtlPreset6, "JJ-MM-TT", "y3+y4+\"-\"+mo1+mo2+\"-\"+d1+d2"},
      {kCtlPreset7, "TT.MMMM JJ ", "d1+d2+\".\"+ao1+ao2+ao3+ao4+\" \"+y3+y4"},
      {kCtlPreset8, "MMMM TT JJ", "ao1+ao2+ao3+ao4+\" \"+d1+d2+\" \"+y3+y4"},
  };
  return presets;
}

// The comparison is byte for byte, in table order. For example, "d1+d2+\".\"+mo1+mo2+\".\"+y3+y4"
// gives kCtlPreset5, but the same text with one extra blank gives kOwnFormatControl.
int matchPreset(std::string_view expression, const std::vector<FormatPreset>& presets) {
  for (const FormatPreset& preset : presets) {
    if (preset.expression == expression) return preset.controlId;
  }
  return kOwnFormatControl;
}

FormatSetting FormatSetting::fromExpression(std::string expression,
                                            const std::vector<FormatPreset>& presets) {
  // The match is taken before the string is moved into the result, since a moved-from string may
  // no longer hold the text.
  const int control = matchPreset(expression, presets);
  return {std::move(expression), control};
}

FormatSetting FormatSetting::firstPreset(const std::vector<FormatPreset>& presets) {
  // presets must not be empty, because front() on an empty vector is undefined; the caption's view
  // is copied into an owned string.
  return {std::string(presets.front().expression), presets.front().controlId};
}

}  // namespace k36
