// Registry settings: written for the user, read from the user's key first.
#include "storage/settings_registry.h"

#include "platform/registry_values.h"

namespace k36 {

using platform::RegistryHive;

// The user's key wins; the machine's key is asked only when that read fails, whatever the reason.
bool RegistrySettings::readValue(std::string_view name, std::string& value) {
  return platform::readRegistryText(RegistryHive::CurrentUser, m_keyPath, name, value) ||
         platform::readRegistryText(RegistryHive::LocalMachine, m_keyPath, name, value);
}

bool RegistrySettings::writeValue(std::string_view name, std::string_view text) {
  // Success means the platform call reports exactly one value written.
  return platform::writeRegistryTexts(RegistryHive::CurrentUser, m_keyPath, {{name, text}}) == 1;
}

// All values go to the user's key in one call, whose count is what writeSettings returns.
int RegistrySettings::writeValues(const std::vector<SettingValue>& values) {
  std::vector<platform::RegistryText> texts;
  for (const SettingValue& value : values) texts.emplace_back(value.name, value.text);
  return platform::writeRegistryTexts(RegistryHive::CurrentUser, m_keyPath, texts);
}

}  // namespace k36
