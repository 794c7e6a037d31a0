// File identity by inode, falling back to canonical paths for missing files.
#include "platform/file_identity.h"

#include <sys/stat.h>

#include <cstdlib>
#include <memory>

#include "platform/locked_open.h"

namespace k36::platform {
namespace {

bool realPath(const std::string& path, std::string& canonical) {
  const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                             &std::free);
  if (!resolved) return false;
  canonical = resolved.get();
  return true;
}

// For a file that does not exist yet: its folder's canonical path and its name.
bool canonicalPath(const std::string& path, std::string& canonical) {
  std::string target;
  if (!resolveLinks(path, target)) return false;
  if (realPath(target, canonical)) return true;
  const std::string folder = folderPart(target);
  const std::string name = target.substr(folder.size());
  if (name.empty() || name == "." || name == "..") return false;
  if (!realPath(folder.empty() ? "." : folder, canonical)) return false;
  if (canonical.back() != '/') canonical += '/';
  canonical += name;
  return true;
}

}  // namespace

bool sameFile(const std::string& first, const std::string& second) {
  if (first == second) return true;
  struct stat a {};
  struct stat b {};
  if (::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0)
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
  std::string canonicalFirst;
  std::string canonicalSecond;
  return canonicalPath(first, canonicalFirst) && canonicalPath(second, canonicalSecond) &&
         canonicalFirst == canonicalSecond;
}

}  // namespace k36::platform
