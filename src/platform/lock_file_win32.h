// The lock that every whole-file operation on Windows holds: not on the file
// itself, which is replaced while it is held and which Windows will not let
// anyone replace while a handle is open on it, but on a hidden lock file
// beside it, ".<name>.lock", which goes away when its last holder closes it.
#pragma once

#include <string>

#include "platform/unique_handle.h"

namespace k36::platform {

enum class LockBeside {
  Locked,    // lock holds the lock
  Busy,      // another holder has it
  NoFolder,  // the file's folder does not exist
  Refused,   // the folder takes no lock file (read-only, no permission)
};

// The lock for the file at target (a full or relative UTF-16 path). Never waits.
LockBeside lockBeside(const std::wstring& target, UniqueHandle& lock);

// The folder part of path including its last separator, or "" for a bare name.
std::wstring folderOf(const std::wstring& path);

}  // namespace k36::platform
