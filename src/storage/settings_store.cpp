// The rules shared by every settings store: the read limit and the bytes a
// value may hold.
#include "storage/settings_store.h"

#include "platform/no_throw.h"

namespace k36 {

int SettingsStore::readSetting(std::string_view name, std::string& value) {
  const bool read = platform::withoutThrowing(false, [&] {
    return isValidName(name) && readValue(name, value) && isValidValue(value) &&
           value.size() < kSettingBufferSize;
  });
  if (!read) value.clear();
  return read ? 1 : 0;
}

int SettingsStore::writeSetting(std::string_view text, std::string_view name) {
  const bool written = platform::withoutThrowing(
      false, [&] { return isValidName(name) && isValidValue(text) && writeValue(name, text); });
  return written ? 1 : 0;
}

bool SettingsStore::isValidName(std::string_view name) {
  return !name.empty() && name.find_first_of(std::string_view("=\0\r\n", 4)) == name.npos;
}

bool SettingsStore::isValidValue(std::string_view text) {
  return text.find_first_of(std::string_view("\0\r\n", 3)) == text.npos;
}

}  // namespace k36
