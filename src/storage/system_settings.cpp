// The registry on Windows, a settings file elsewhere.
#include "storage/system_settings.h"

#ifdef _WIN32
#include "storage/settings_registry.h"
#else
#include "storage/file_locations.h"
#include "storage/settings_file.h"
#endif

namespace k36 {

std::unique_ptr<SettingsStore> systemSettingsStore(platform::UserFolders& folders) {
#ifdef _WIN32
  // The registry store needs no folders; the cast only marks the parameter as used.
  static_cast<void>(folders);
  return std::make_unique<RegistrySettings>();
#else
  // With no configuration folder the path is empty, and SettingsFile then reads and writes
  // nothing.
  return std::make_unique<SettingsFile>(settingsFilePath(folders));
#endif
}

std::string systemSettingsFile(platform::UserFolders& folders) {
#ifdef _WIN32
  static_cast<void>(folders);
  return {};
#else
  return settingsFilePath(folders);
#endif
}

}  // namespace k36
