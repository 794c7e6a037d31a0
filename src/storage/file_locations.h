// Where the working copy and the settings file lie.
#pragma once

#include <string>
#include <string_view>

#include "platform/user_folders.h"

namespace k36 {

inline constexpr std::string_view kWorkingCopyBelowAppData = "/Kalvor/Marquetto K36/lines.pce";
inline constexpr std::string_view kWorkingCopyName = "lines.pce";
inline constexpr std::string_view kSettingsBelowConfig = "/KALVOR/K36 Vodex easy/1.10.conf";

// The working copy below the application-data folder, which is asked twice;
// when both answers fail, "lines.pce" in the program's own folder.
std::string locateWorkingCopy(platform::UserFolders& folders);

// The settings file below the configuration folder; empty when there is none,
// and the settings are then neither read nor written.
std::string settingsFilePath(platform::UserFolders& folders);

}  // namespace k36
