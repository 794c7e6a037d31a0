// The settings the program keeps between runs, read in one fixed chain at
// start-up and written back when the main window closes.
#pragma once

#include <string>
#include <vector>

#include "model/format_presets.h"
#include "model/numbering_format.h"
#include "storage/settings_store.h"

namespace k36 {

// The window's share of the settings, owned by the main window for the whole
// run. It starts with the defaults; the read chain fills it at start-up, the
// window maps it to its text box and dialogs, and before closing it copies
// the current values back (the set's imprint number and template, the text
// box, the dialogs' formats) for saveProgramSettings. exportPath is kept
// current by Open and Save As themselves.
struct ProgramSettings {
  std::string currentImprint = "1";
  NumberingFormat numbering;  // the numbering template and expression
  std::string text;           // the main window's text box
  std::string exportPath;
  FormatSetting clockFormat = FormatSetting::firstPreset(timePresets());
  FormatSetting dateFormat = FormatSetting::firstPreset(datePresets());
};

enum class SettingsChain : int { Complete = 0, Stopped = 1 };

// Reads "Line" to "Date format" in that order into settings, stopping at the
// first value that cannot be read (or is empty, except "Text" and
// "ExportPath"); a stored "Line" counts only when it is an imprint number
// whose section the working copy holds. Before the chain, a missing
// "FTDI USB" is written as "1". On Stopped the later values stay unread and
// the caller applies the defaults. Throws only when memory runs out.
SettingsChain loadProgramSettings(SettingsStore& store, const std::string& workingCopyPath,
                                  ProgramSettings& settings);

// Puts every value back to its default except exportPath: a path read before
// the chain stopped survives.
void applyDefaultSettings(ProgramSettings& settings);

// Whether the two hold the same seven values, the ones saveProgramSettings
// writes and the read chain reads back.
bool sameSavedValues(const ProgramSettings& a, const ProgramSettings& b);

// Writes the seven values of the window's settings as one change, the port
// values untouched; failures are silent.
void saveProgramSettings(SettingsStore& store, const ProgramSettings& settings);

}  // namespace k36
