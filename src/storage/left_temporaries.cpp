// Clearing the program's own folders of temporary files crashes left.
#include "storage/left_temporaries.h"

#include "platform/file_access.h"
#include "shared/no_throw.h"
#include "storage/working_copy.h"

namespace k36 {

int removeLeftTemporaries(const std::string& workingCopyPath, const std::string& settingsPath) {
  return withoutThrowing(0, [&] {
    int removed = platform::removeLeftTempFiles(workingCopyPath) +
                  platform::removeLeftTempFiles(workingCopyPath + std::string(kDamagedCopySuffix));
    if (!settingsPath.empty()) removed += platform::removeLeftTempFiles(settingsPath);
    return removed;
  });
}

}  // namespace k36
