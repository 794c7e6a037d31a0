// The program settings' store: named text values that survive from run to run.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace k36 {

inline constexpr std::string_view kSettingFtdiUsb = "FTDI USB";
inline constexpr std::string_view kSettingComPort = "Com Port";
inline constexpr std::string_view kSettingLine = "Line";
inline constexpr std::string_view kSettingNumber = "Number";
inline constexpr std::string_view kSettingNumberFormat = "Number format";
inline constexpr std::string_view kSettingText = "Text";
inline constexpr std::string_view kSettingExportPath = "ExportPath";
inline constexpr std::string_view kSettingClockFormat = "Clock format";
inline constexpr std::string_view kSettingDateFormat = "Date format";

// A value is read into a buffer of this size together with its terminating
// zero byte, so one of this many bytes or more cannot be read.
inline constexpr std::size_t kSettingBufferSize = 260;

// One of several values written together.
struct SettingValue {
  std::string_view name;
  std::string_view text;
};

// Values are Windows-1252 bytes. The rules every store shares live here; a
// store only keeps and finds values. Failures are silent: 0, never a throw.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // 1 with the value when it exists and is shorter than kSettingBufferSize
  // bytes; 0 with value empty otherwise.
  int readSetting(std::string_view name, std::string& value);
  // 1 when the value was stored; 0 when it failed or the text holds a NUL,
  // CR or LF byte, which no value may hold.
  int writeSetting(std::string_view text, std::string_view name);
  // Writes the values, in their order, as one change where the store can:
  // a crash then leaves all of them old or all new, never a mix. A value
  // writeSetting would refuse is left out. The count of values written.
  int writeSettings(const std::vector<SettingValue>& values);

 private:
  // A name is not empty and holds no "=", NUL, CR or LF; a value no NUL, CR or LF.
  static bool isValidName(std::string_view name);
  static bool isValidValue(std::string_view text);

  virtual bool readValue(std::string_view name, std::string& value) = 0;
  virtual bool writeValue(std::string_view name, std::string_view text) = 0;
  // The valid values of writeSettings; by default one writeValue after another.
  virtual int writeValues(const std::vector<SettingValue>& values);
};

}  // namespace k36
