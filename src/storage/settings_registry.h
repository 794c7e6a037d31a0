// The program settings in the Windows registry, per user.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "storage/settings_store.h"

namespace k36 {

inline constexpr std::string_view kSettingsKeyPath = "SOFTWARE\\KALVOR\\K36 Vodex easy\\1.10";

// Values are kept under HKEY_CURRENT_USER\<keyPath>: the same key below the
// machine's hive needs administrator rights to write, and every setting of a
// normal user would silently be lost there. A value the user's key does not
// hold is read from HKEY_LOCAL_MACHINE\<keyPath>, so the settings of an
// earlier installation carry over until they are first written.
class RegistrySettings : public SettingsStore {
 public:
  explicit RegistrySettings(std::string keyPath = std::string(kSettingsKeyPath))
      : m_keyPath(std::move(keyPath)) {}
  const std::string& keyPath() const { return m_keyPath; }

 private:
  bool readValue(std::string_view name, std::string& value) override;
  bool writeValue(std::string_view name, std::string_view text) override;
  int writeValues(const std::vector<SettingValue>& values) override;

  std::string m_keyPath;
};

}  // namespace k36
