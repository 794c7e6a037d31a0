// Where the program's per-user files live, looked up from the environment and
// the running program, behind an interface so tests can make a lookup fail.
#pragma once

#include <optional>
#include <string>

namespace k36::platform {

// Folders are returned without a trailing separator, except programFolder,
// which keeps it so a file name can be appended directly.
class UserFolders {
 public:
  virtual ~UserFolders() = default;
  // The per-user data folder; nothing when it cannot be determined.
  virtual std::optional<std::string> appDataFolder() = 0;
  // The per-user configuration folder; nothing when it cannot be determined.
  virtual std::optional<std::string> configFolder() = 0;
  // The folder of the running executable, ending with its separator.
  virtual std::optional<std::string> programFolder() = 0;
};

// On Windows both are the user's roaming application data folder. Elsewhere
// the XDG base directories: $XDG_DATA_HOME (else $HOME/.local/share) and
// $XDG_CONFIG_HOME (else $HOME/.config); only absolute values count, since
// a relative one would move the user's files with the current folder.
class SystemUserFolders : public UserFolders {
 public:
  std::optional<std::string> appDataFolder() override;
  std::optional<std::string> configFolder() override;
  std::optional<std::string> programFolder() override;
};

}  // namespace k36::platform
