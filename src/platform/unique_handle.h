// Ownership of one Win32 handle. Closing it also releases a LockFileEx lock
// taken through it, so a lock can never outlive the scope that took it.
#pragma once

#include <windows.h>

#include <utility>

namespace k36::platform {

class UniqueHandle {
 public:
  UniqueHandle() = default;
  // Takes INVALID_HANDLE_VALUE (what CreateFileW fails with) and null alike.
  explicit UniqueHandle(HANDLE handle)
      : m_handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
  ~UniqueHandle() { reset(); }
  UniqueHandle(UniqueHandle&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) {
      reset();
      m_handle = std::exchange(other.m_handle, nullptr);
    }
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;

  HANDLE get() const { return m_handle; }
  bool valid() const { return m_handle != nullptr; }
  void reset() {
    if (m_handle != nullptr) ::CloseHandle(m_handle);
    m_handle = nullptr;
  }

 private:
  HANDLE m_handle = nullptr;
};

}  // namespace k36::platform
