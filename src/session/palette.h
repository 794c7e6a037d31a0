// What the window's palette hands out, kept for the whole run: the text box's
// text and the formats of the time, date and numbering elements.
#pragma once

#include <string>

#include "composer/palette_element.h"
#include "model/format_presets.h"
#include "model/numbering_format.h"
#include "storage/program_settings.h"

namespace k36 {

// The one holder of these values while the window is open. The property
// dialogs are handed a format and hand one back; the text box keeps here what
// its rule lets through. Date 1 and Date 2 share the date format.
struct Palette {
  std::string text;
  FormatSetting timeFormat = FormatSetting::firstPreset(timePresets());
  FormatSetting dateFormat = FormatSetting::firstPreset(datePresets());
  NumberingFormat numbering;

  // The values a press on a source or a key takes an element from.
  PaletteValues values() const;

  // From the settings read at the opening; a stored text passes the text
  // box's rule as if put into the empty box.
  void load(const ProgramSettings& settings);
  // Back into the settings written at the end; a format's radio button
  // follows its expression, as the read chain would find it.
  void writeTo(ProgramSettings& settings) const;
};

}  // namespace k36
