// Where the working copy and the settings file lie.
#pragma once

#include <string>
#include <string_view>

#include "platform/user_folders.h"

namespace k36 {

inline constexpr std::string_view kWorkingCopyName = "lines.pce";

// The working copy "Kalvor", "Marquetto K36", "lines.pce" below the
// application-data folder, which is asked twice, joined by the platform's
// path separator; when both answers fail, "lines.pce" in the program's own
// folder.
std::string locateWorkingCopy(platform::UserFolders& folders);

// The settings file "KALVOR", "K36 Vodex easy", "1.10.conf" below the
// configuration folder; empty when there is none,
// and the settings are then neither read nor written.
std::string settingsFilePath(platform::UserFolders& folders);

}  // namespace k36
