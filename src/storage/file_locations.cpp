// The fixed places of the working copy and the settings file.
#include "storage/file_locations.h"

#include "platform/no_throw.h"

namespace k36 {

std::string locateWorkingCopy(platform::UserFolders& folders) {
  return platform::withoutThrowing(std::string(), [&] {
    auto folder = folders.appDataFolder();
    if (!folder) folder = folders.appDataFolder();
    if (folder) return *folder + std::string(kWorkingCopyBelowAppData);
    return folders.programFolder().value_or(std::string()) + std::string(kWorkingCopyName);
  });
}

std::string settingsFilePath(platform::UserFolders& folders) {
  return platform::withoutThrowing(std::string(), [&] {
    const auto folder = folders.configFolder();
    return folder ? *folder + std::string(kSettingsBelowConfig) : std::string();
  });
}

}  // namespace k36
