// The palette's values, and their way from and into the settings.
#include "session/palette.h"

#include "composer/text_box_rule.h"

namespace k36 {

// Time and date pass on only their expressions, and the numbering passes on its composed
// expression.
PaletteValues Palette::values() const {
  return {text, timeFormat.expression, dateFormat.expression, numbering.numberingExpression()};
}

// The text first passes through textBoxContentsFrom, while the other settings are copied as they
// are.
void Palette::load(const ProgramSettings& settings) {
  text = textBoxContentsFrom(settings.text);
  timeFormat = settings.clockFormat;
  dateFormat = settings.dateFormat;
  numbering = settings.numbering;
}

// The formats are rebuilt from their expressions through fromExpression with the time or date
// presets, not copied back as loaded.
void Palette::writeTo(ProgramSettings& settings) const {
  settings.text = text;
  settings.clockFormat = FormatSetting::fromExpression(timeFormat.expression, timePresets());
  settings.dateFormat = FormatSetting::fromExpression(dateFormat.expression, datePresets());
  settings.numbering = numbering;
}

}  // namespace k36
