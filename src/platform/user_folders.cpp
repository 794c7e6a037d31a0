// The XDG folder lookups and the running program's own folder.
#include "platform/user_folders.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "platform/locked_open.h"

namespace k36::platform {
namespace {

using Folder = std::optional<std::string>;

// An absolute folder named by the variable, without trailing "/" (so "/"
// becomes the empty text, to which "/name" is appended).
Folder absoluteFolderFrom(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || value[0] != '/') return std::nullopt;
  std::string folder(value);
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  return folder;
}

Folder xdgFolder(const char* variable, const char* belowHome) {
  if (Folder folder = absoluteFolderFrom(variable)) return folder;
  if (Folder home = absoluteFolderFrom("HOME")) return *home + belowHome;
  return std::nullopt;
}

}  // namespace

Folder SystemUserFolders::appDataFolder() {
  return xdgFolder("XDG_DATA_HOME", "/.local/share");
}

Folder SystemUserFolders::configFolder() {
  return xdgFolder("XDG_CONFIG_HOME", "/.config");
}

Folder SystemUserFolders::programFolder() {
  char buffer[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
  if (length <= 0 || static_cast<std::size_t>(length) == sizeof buffer) return Folder();
  const std::string folder = folderPart(std::string(buffer, static_cast<std::size_t>(length)));
  return folder.empty() ? Folder() : Folder(folder);
}

}  // namespace k36::platform
