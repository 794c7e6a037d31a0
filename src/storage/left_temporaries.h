// The temporary files a crash in the middle of a rewrite leaves beside the
// working copy and the settings file.
#pragma once

#include <string>

namespace k36 {

// Removes the temporary files that rewrites of the working copy, of its
// damaged copy and of the settings file (an empty path: none) left behind,
// those that no running process holds. Files of other names, and the folders
// of the user's own imprint files, are left alone. The number removed.
int removeLeftTemporaries(const std::string& workingCopyPath, const std::string& settingsPath);

}  // namespace k36
