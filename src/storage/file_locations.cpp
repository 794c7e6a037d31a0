// The fixed places of the working copy and the settings file.
#include "storage/file_locations.h"

#include <initializer_list>

#include "platform/file_access.h"
#include "shared/no_throw.h"

namespace k36 {
namespace {

// Each name is appended after one separator. With '/' as the separator, below("/d", {"a", "b"})
// gives "/d/a/b".
std::string below(std::string folder, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) folder.append(1, platform::kPathSeparator).append(name);
  return folder;
}

}  // namespace

std::string locateWorkingCopy(platform::UserFolders& folders) {
  return withoutThrowing(std::string(), [&] {
    auto folder = folders.appDataFolder();
    // The folder is asked a second time only when the first answer is empty.
    if (!folder) folder = folders.appDataFolder();
    if (folder) return below(*folder, {"Kalvor", "Marquetto K36", kWorkingCopyName});
    // The program folder is joined to the name with no separator added. Without a program folder,
    // the result is the bare name.
    return folders.programFolder().value_or(std::string()) + std::string(kWorkingCopyName);
  });
}

// Any exception while asking or joining yields an empty path, the same as having no configuration
// folder.
std::string settingsFilePath(platform::UserFolders& folders) {
  return withoutThrowing(std::string(), [&] {
    const auto folder = folders.configFolder();
    return folder ? below(*folder, {"KALVOR", "K36 Vodex easy", "1.10.conf"}) : std::string();
  });
}

}  // namespace k36
