// The rules shared by every settings store: the read limit and the bytes a
// value may hold.
#include "storage/settings_store.h"

#include "shared/no_throw.h"

namespace k36 {

int SettingsStore::readSetting(std::string_view name, std::string& value) {
  // A throw counts as failure, and any failed check empties value, even one readValue already
  // filled; a value of 260 bytes or more is refused.
  const bool read = withoutThrowing(false, [&] {
    return isValidName(name) && readValue(name, value) && isValidValue(value) &&
           value.size() < kSettingBufferSize;
  });
  if (!read) value.clear();
  return read ? 1 : 0;
}

// Text comes before name here; a bad name or text is refused before the store is touched.
int SettingsStore::writeSetting(std::string_view text, std::string_view name) {
  const bool written = withoutThrowing(
      false, [&] { return isValidName(name) && isValidValue(text) && writeValue(name, text); });
  return written ? 1 : 0;
}

int SettingsStore::writeSettings(const std::vector<SettingValue>& values) {
  return withoutThrowing(0, [&] {
    std::vector<SettingValue> valid;
    for (const SettingValue& value : values)
      if (isValidName(value.name) && isValidValue(value.text)) valid.push_back(value);
    // With nothing valid the store is not called at all.
    return valid.empty() ? 0 : writeValues(valid);
  });
}

int SettingsStore::writeValues(const std::vector<SettingValue>& values) {
  int written = 0;
  for (const SettingValue& value : values)
    if (writeValue(value.name, value.text)) ++written;
  return written;
}

bool SettingsStore::isValidName(std::string_view name) {
  // The length is given so that the NUL byte counts among the searched bytes; a plain literal
  // would stop at it.
  return !name.empty() && name.find_first_of(std::string_view("=\0\r\n", 4)) == name.npos;
}

bool SettingsStore::isValidValue(std::string_view text) {
  return text.find_first_of(std::string_view("\0\r\n", 3)) == text.npos;
}

}  // namespace k36
