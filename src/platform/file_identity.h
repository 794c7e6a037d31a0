// Whether two paths name the same file, whatever their spelling.
#pragma once

#include <string>

namespace k36::platform {

// True when both paths reach one file: the same device and inode when both
// exist (hard links, symbolic links, "..", relative forms, doubled "/"), or
// the same canonical path when one does not exist yet (its folder resolved,
// and a symbolic link at its name followed). False when that cannot be told.
bool sameFile(const std::string& first, const std::string& second);

}  // namespace k36::platform
