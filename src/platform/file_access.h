// Whole-file access for the program's own small files. Every access holds the
// file under an exclusive advisory lock for its whole duration, and every
// write replaces the file atomically (temporary file, fsync, rename), so a
// crash or a full disk leaves the old or the new content, never a shortened
// file. Failures come back as results; an exception (running out of memory)
// goes on to the storage or device operation that called, which catches it.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace k36::platform {

enum class ReadResult { Ok, Missing, Failed };

inline constexpr std::size_t kWholeFile = std::numeric_limits<std::size_t>::max();

// Reads up to limit bytes from the start of the file. Missing when nothing is
// at the path; Failed when it cannot be opened or read, is not a regular file,
// or another process holds it.
ReadResult readFile(const std::string& path, std::string& content, std::size_t limit = kWholeFile);

// Makes content the whole file, creating a missing file (but not its folders).
// A symbolic link keeps pointing at the rewritten file. Refused, leaving the
// file as it was, when another process holds it or its permission bits mark
// it read-only (even for root: the rename would otherwise override the mark).
bool replaceFile(const std::string& path, std::string_view content);

// Computes the file's new content from its old one under one lock, so nobody
// can slip a change in between. The file must exist; edit returns false to
// leave it unchanged. Same refusals as replaceFile.
using ContentEdit = std::function<bool(std::string& content)>;
bool editFile(const std::string& path, const ContentEdit& edit);

// Whether the existing file may be rewritten: it opens for writing, its
// permission bits allow writing, and its folder accepts the replacing file.
bool isWritableFile(const std::string& path);

// Creates one folder; a failure (already there, no permission) is ignored.
void createFolder(const std::string& path);

// Removes the temporary files that rewrites of path (on POSIX followed
// through symbolic links) left in its folder when their process died: the
// files named as a rewrite names them that no rewrite in progress holds.
// The number removed.
int removeLeftTempFiles(const std::string& path);

// The separator the program puts into the paths it makes, and those it
// accepts in paths it is given: Windows takes "/" as well as its own "\".
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
inline bool isPathSeparator(char c) {
  return c == '\\' || c == '/';
}
#else
inline constexpr char kPathSeparator = '/';
inline bool isPathSeparator(char c) {
  return c == '/';
}
#endif

// Where the file's own name starts in path: after its last separator, or at
// 0 when path names no folder.
inline std::size_t fileNameStart(std::string_view path) {
  for (std::size_t i = path.size(); i > 0; --i) {
    if (isPathSeparator(path[i - 1])) return i;
  }
  return 0;
}

// The file's own name, as messages that name a file show it.
inline std::string fileNameOf(std::string_view path) {
  return std::string(path.substr(fileNameStart(path)));
}

}  // namespace k36::platform
