// Opening a file the way every file operation of the program holds it: under
// an exclusive, non-blocking advisory lock, so that a file another process is
// working on counts as a failed open instead of a wait.
#pragma once

#include <sys/stat.h>

#include <string>

#include "platform/unique_fd.h"

namespace k36::platform {

enum class LockedOpen { Opened, Missing, Failed };

// Opens the regular file at path with accessFlags (O_RDONLY, O_WRONLY or
// O_RDWR) and locks it. On Opened, fd holds the lock and info the file's
// status; the lock is known to guard the file the path names now, not a copy
// another process has just replaced.
LockedOpen openLocked(const std::string& path, int accessFlags, UniqueFd& fd, struct stat& info);

// The path a rewrite must replace: symbolic links in the last component are
// followed, even to a target that does not exist yet, so that the rename
// rewrites the link's target instead of turning the link into a file.
bool resolveLinks(const std::string& path, std::string& resolved);

// The folder part of path including its last "/", or "" for a bare name.
std::string folderPart(const std::string& path);

}  // namespace k36::platform
