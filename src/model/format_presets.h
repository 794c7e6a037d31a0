// The ready-made time and date formats the property dialogs offer, each bound
// to its radio button.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/control_ids.h"

namespace k36 {

struct FormatPreset {
  int controlId;
  std::string_view caption;
  std::string_view expression;
};

const std::vector<FormatPreset>& timePresets();
const std::vector<FormatPreset>& datePresets();

// The control of the first preset whose expression equals the given one byte
// for byte, else kOwnFormatControl.
int matchPreset(std::string_view expression, const std::vector<FormatPreset>& presets);

// A time or date format with the radio button its dialog shows for it.
struct FormatSetting {
  std::string expression;
  int presetControl = kOwnFormatControl;

  static FormatSetting fromExpression(std::string expression,
                                      const std::vector<FormatPreset>& presets);
  static FormatSetting firstPreset(const std::vector<FormatPreset>& presets);
};

}  // namespace k36
