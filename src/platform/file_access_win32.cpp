// Whole-file reads under the lock beside the file, and atomic whole-file
// rewrites: a write-through temporary file that replaces the target.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <memory>

#include "platform/file_access.h"
#include "platform/lock_file_win32.h"
#include "platform/unique_handle.h"
#include "platform/win32_text.h"

namespace k36::platform {
namespace {

constexpr DWORD kReadChunk = 4096;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// Names to try for a temporary file before giving up on the folder.
constexpr int kTempNameAttempts = 100;

enum class TargetState { Missing, File, Unusable };

// Unusable covers folders and files marked read-only: a rewrite would
// otherwise replace a file its owner chose to protect.
TargetState stateOf(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? TargetState::Missing
                                                                          : TargetState::Unusable;
  }
  if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) return TargetState::Unusable;
  return TargetState::File;
}

bool isReadOnly(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

bool readAll(HANDLE file, std::string& content, std::size_t limit) {
  content.clear();
  char buffer[kReadChunk];
  while (content.size() < limit) {
    const DWORD wanted =
        static_cast<DWORD>(std::min<std::size_t>(sizeof buffer, limit - content.size()));
    DWORD got = 0;
    if (!::ReadFile(file, buffer, wanted, &got, nullptr)) return false;
    if (got == 0) break;
    content.append(buffer, got);
  }
  return true;
}

bool writeAll(HANDLE file, std::string_view content) {
  while (!content.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(content.size(), MAXDWORD));
    DWORD written = 0;
    if (!::WriteFile(file, content.data(), chunk, &written, nullptr) || written == 0) return false;
    content.remove_prefix(written);
  }
  return true;
}

ReadResult readTarget(const std::wstring& path, std::string& content, std::size_t limit) {
  if (stateOf(path) == TargetState::Missing) return ReadResult::Missing;
  if (stateOf(path) != TargetState::File) return ReadResult::Failed;
  const UniqueHandle file(::CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) {
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? ReadResult::Missing
                                                                          : ReadResult::Failed;
  }
  return readAll(file.get(), content, limit) ? ReadResult::Ok : ReadResult::Failed;
}

// What follows ".<name>.tmp-" in a temporary file's name: "<pid>-<n>".
bool isTempSuffix(std::wstring_view suffix) {
  const auto dash = suffix.find(L'-');
  const auto digits = [](std::wstring_view text) {
    return !text.empty() && text.find_first_not_of(L"0123456789") == std::wstring_view::npos;
  };
  return dash != std::wstring_view::npos && digits(suffix.substr(0, dash)) &&
         digits(suffix.substr(dash + 1));
}

// Stale copies left by a crash are hidden and named ".<name>.tmp-<n>", never
// carrying the target's extension, so no file dialog takes one for data.
class TempFile {
 public:
  explicit TempFile(const std::wstring& target) {
    static std::atomic<unsigned> counter{0};
    const std::wstring folder = folderOf(target);
    const std::wstring stem = folder + L"." + target.substr(folder.size()) + L".tmp-";
    for (int attempt = 0; attempt < kTempNameAttempts && !m_file.valid(); ++attempt) {
      m_path = stem + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(++counter);
      m_file =
          UniqueHandle(::CreateFileW(m_path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_WRITE_THROUGH, nullptr));
      if (!m_file.valid() && ::GetLastError() != ERROR_FILE_EXISTS) break;
    }
  }
  ~TempFile() {
    m_file.reset();
    if (!m_committed && !m_path.empty()) ::DeleteFileW(m_path.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  bool write(std::string_view content) {
    return m_file.valid() && writeAll(m_file.get(), content) && ::FlushFileBuffers(m_file.get());
  }

  // Replaces an existing target keeping its security and other attributes,
  // as a rewrite in place would; a new target simply takes the temporary
  // file's name. The temporary file is shown again once it is the target.
  bool commit(const std::wstring& target, bool targetExists) {
    m_file.reset();
    if (!::SetFileAttributesW(m_path.c_str(), FILE_ATTRIBUTE_NORMAL)) return false;
    const bool moved =
        targetExists ? ::ReplaceFileW(target.c_str(), m_path.c_str(), nullptr,
                                      REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0
                     : ::MoveFileExW(m_path.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
    m_committed = moved;
    return moved;
  }

 private:
  std::wstring m_path;
  UniqueHandle m_file;
  bool m_committed = false;
};

bool writeReplacement(const std::wstring& target, std::string_view content, bool targetExists) {
  TempFile temp(target);
  return temp.write(content) && temp.commit(target, targetExists);
}

bool lockedForRewrite(const std::wstring& target, UniqueHandle& lock) {
  return lockBeside(target, lock) == LockBeside::Locked;
}

// The folder accepts the replacing file when it takes the lock file, which
// lands in the same place; a lock someone else holds shows that as well.
bool folderAcceptsFiles(const std::wstring& target) {
  UniqueHandle lock;
  const LockBeside locked = lockBeside(target, lock);
  return locked == LockBeside::Locked || locked == LockBeside::Busy;
}

}  // namespace

ReadResult readFile(const std::string& path, std::string& content, std::size_t limit) {
  const std::wstring target = widenUtf8(path);
  if (target.empty()) return ReadResult::Failed;
  UniqueHandle lock;
  switch (lockBeside(target, lock)) {
    case LockBeside::Locked:
      break;
    case LockBeside::Busy:
      return ReadResult::Failed;
    case LockBeside::NoFolder:
      return ReadResult::Missing;
    case LockBeside::Refused:
      // A folder that takes no lock file takes no rewrite either, so
      // nobody can be halfway through one: the file is read as it is.
      break;
  }
  return readTarget(target, content, limit);
}

bool replaceFile(const std::string& path, std::string_view content) {
  const std::wstring target = widenUtf8(path);
  UniqueHandle lock;
  if (target.empty() || !lockedForRewrite(target, lock)) return false;
  const TargetState state = stateOf(target);
  if (state == TargetState::Unusable || isReadOnly(target)) return false;
  return writeReplacement(target, content, state == TargetState::File);
}

bool editFile(const std::string& path, const ContentEdit& edit) {
  const std::wstring target = widenUtf8(path);
  UniqueHandle lock;
  if (target.empty() || !lockedForRewrite(target, lock)) return false;
  if (stateOf(target) != TargetState::File || isReadOnly(target)) return false;
  std::string content;
  // The reading handle is closed by now: Windows replaces no file that is open.
  if (readTarget(target, content, kWholeFile) != ReadResult::Ok || !edit(content)) return false;
  return writeReplacement(target, content, true);
}

bool isWritableFile(const std::string& path) {
  const std::wstring target = widenUtf8(path);
  if (target.empty() || stateOf(target) != TargetState::File || isReadOnly(target)) return false;
  const UniqueHandle file(::CreateFileW(target.c_str(), GENERIC_WRITE, kShareAll, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return file.valid() && folderAcceptsFiles(target);
}

namespace {

struct FindCloser {
  void operator()(HANDLE search) const { ::FindClose(search); }
};

}  // namespace

// Every rewrite holds the lock beside its target from before it creates its
// temporary file until the file is gone: with the lock held, each one there
// is stale.
int removeLeftTempFiles(const std::string& path) {
  const std::wstring target = widenUtf8(path);
  UniqueHandle lock;
  if (target.empty() || lockBeside(target, lock) != LockBeside::Locked) return 0;
  const std::wstring folder = folderOf(target);
  const std::wstring prefix = L"." + target.substr(folder.size()) + L".tmp-";
  WIN32_FIND_DATAW found;
  const HANDLE first = ::FindFirstFileW((folder + prefix + L"*").c_str(), &found);
  if (first == INVALID_HANDLE_VALUE) return 0;
  const std::unique_ptr<void, FindCloser> search(first);
  int removed = 0;
  do {
    const std::wstring_view name = found.cFileName;
    const DWORD notAFile = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
    if (!(found.dwFileAttributes & notAFile) && name.size() > prefix.size() &&
        name.compare(0, prefix.size(), prefix) == 0 && isTempSuffix(name.substr(prefix.size())) &&
        ::DeleteFileW((folder + std::wstring(name)).c_str()))
      ++removed;
  } while (::FindNextFileW(search.get(), &found));
  return removed;
}

void createFolder(const std::string& path) {
  const std::wstring folder = widenUtf8(path);
  if (!folder.empty()) ::CreateDirectoryW(folder.c_str(), nullptr);
}

}  // namespace k36::platform
