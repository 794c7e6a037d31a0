// The program settings' store of the platform the program runs on.
#pragma once

#include <memory>
#include <string>

#include "platform/user_folders.h"
#include "storage/settings_store.h"

namespace k36 {

// Windows: the registry (RegistrySettings). Elsewhere: the settings file
// below the configuration folder (SettingsFile), or a store that keeps
// nothing when there is no such folder.
std::unique_ptr<SettingsStore> systemSettingsStore(platform::UserFolders& folders);

// The file that store keeps the settings in; empty for the registry, and
// when there is no configuration folder.
std::string systemSettingsFile(platform::UserFolders& folders);

}  // namespace k36
