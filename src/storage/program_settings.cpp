// The start-up read chain, the defaults and the values written at exit.
#include "storage/program_settings.h"

#include "model/element_kind.h"
#include "shared/no_throw.h"
#include "storage/save_load.h"

namespace k36 {
namespace {

// Only a read result of 1 counts as found, and an empty value counts as missing.
bool readNonEmpty(SettingsStore& store, std::string_view name, std::string& value) {
  return store.readSetting(name, value) == 1 && !value.empty();
}

// Only "1" to "4" name an imprint; "03" or a hand-made "[7A]" in the file
// would leave a number the navigation and the captions cannot show.
bool isImprintNumber(const std::string& value) {
  // With kImprintCount at 4, only the single characters '1' to '4' pass. "03", "0" and "5" all
  // fail.
  return value.size() == 1 && value[0] >= '1' && value[0] < '1' + kImprintCount;
}

bool isStoredImprint(const std::string& value, const std::string& workingCopyPath) {
  SaveLoad file;
  // A valid number alone is not enough: the working copy must hold that imprint's A section, and
  // findSection's -1 means it does not.
  return isImprintNumber(value) && file.findSection(workingCopyPath, value + "A") != -1;
}

void ensurePortChoice(SettingsStore& store) {
  std::string value;
  // "1" is written only when the read returns 0. Any other result leaves the stored choice as it
  // is.
  if (store.readSetting(kSettingFtdiUsb, value) == 0) store.writeSetting("1", kSettingFtdiUsb);
}

// In one write, so a crash at exit leaves the settings of this run or of the
// last, never some of each.
void writeAll(SettingsStore& store, const ProgramSettings& settings) {
  const std::string numberingExpression = settings.numbering.numberingExpression();
  const std::string numberingTemplate = settings.numbering.numberingTemplate();
  store.writeSettings({
      {kSettingDateFormat, settings.dateFormat.expression},
      {kSettingClockFormat, settings.clockFormat.expression},
      {kSettingNumberFormat, numberingExpression},
      {kSettingLine, settings.currentImprint},
      {kSettingText, settings.text},
      {kSettingNumber, numberingTemplate},
      {kSettingExportPath, settings.exportPath},
  });
}

}  // namespace

SettingsChain loadProgramSettings(SettingsStore& store, const std::string& workingCopyPath,
                                  ProgramSettings& settings) {
  // This runs before the chain, so the port choice is ensured even when the chain stops at its
  // first step.
  ensurePortChoice(store);
  std::string value;
  if (!readNonEmpty(store, kSettingLine, value) || !isStoredImprint(value, workingCopyPath))
    return SettingsChain::Stopped;
  settings.currentImprint = value;
  std::string numberingTemplate;
  if (!readNonEmpty(store, kSettingNumber, numberingTemplate)) return SettingsChain::Stopped;
  if (!readNonEmpty(store, kSettingNumberFormat, value)) return SettingsChain::Stopped;
  // The template and the format are applied together, once both have been read.
  settings.numbering.applyNumberingFormat(numberingTemplate, value);
  // Text and export path stop the chain only on a result of 0, so an empty text or path is
  // accepted.
  if (store.readSetting(kSettingText, value) == 0) return SettingsChain::Stopped;
  settings.text = value;
  if (store.readSetting(kSettingExportPath, value) == 0) return SettingsChain::Stopped;
  settings.exportPath = value;
  if (!readNonEmpty(store, kSettingClockFormat, value)) return SettingsChain::Stopped;
  settings.clockFormat = FormatSetting::fromExpression(value, timePresets());
  if (!readNonEmpty(store, kSettingDateFormat, value)) return SettingsChain::Stopped;
  settings.dateFormat = FormatSetting::fromExpression(value, datePresets());
  return SettingsChain::Complete;
}

void applyDefaultSettings(ProgramSettings& settings) {
  ProgramSettings defaults;
  // The swap moves the caller's export path into the defaults, so it is the one value that
  // survives the reset.
  defaults.exportPath.swap(settings.exportPath);
  settings = std::move(defaults);
}

bool sameSavedValues(const ProgramSettings& a, const ProgramSettings& b) {
  // The comparison covers the same seven values that writeAll stores, read through the same
  // numbering accessors.
  return a.currentImprint == b.currentImprint &&
         a.numbering.numberingTemplate() == b.numbering.numberingTemplate() &&
         a.numbering.numberingExpression() == b.numbering.numberingExpression() &&
         a.text == b.text && a.exportPath == b.exportPath &&
         a.clockFormat.expression == b.clockFormat.expression &&
         a.dateFormat.expression == b.dateFormat.expression;
}

void saveProgramSettings(SettingsStore& store, const ProgramSettings& settings) {
  // An exception from writing is swallowed, and the caller gets no sign that the write failed.
  withoutThrowing(false, [&] {
    writeAll(store, settings);
    return true;
  });
}

}  // namespace k36
