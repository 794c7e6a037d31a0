// Owners of the Win32 window system's handles: each is released exactly once,
// by the call its kind needs, when its owner goes.
#pragma once

#include <windows.h>

#include <utility>

namespace k36::winui {

// Holds one handle, with null meaning empty. Release is a callable type built fresh for each call
// and applied only to a non-null handle. Copies are deleted so that only one owner can ever
// release a given handle.
template <typename Handle, typename Release>
class Owned {
 public:
  Owned() = default;
  explicit Owned(Handle handle) : m_handle(handle) {}
  ~Owned() { reset(); }
  // The source is left null, so its destructor releases nothing and the handle is released once,
  // by the new owner.
  Owned(Owned&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
  Owned& operator=(Owned&& other) noexcept {
    // The source's handle is taken and the source left null; reset then releases whatever this
    // owner held before it keeps the new one.
    if (this != &other) reset(std::exchange(other.m_handle, nullptr));
    return *this;
  }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;

  Handle get() const { return m_handle; }
  explicit operator bool() const { return m_handle != nullptr; }
  // Hands the handle to a new owner, such as a window that destroys it itself.
  Handle release() { return std::exchange(m_handle, nullptr); }
  // Releases the current handle, if there is one, before storing the new one. Calling reset() with
  // no argument empties the owner.
  void reset(Handle handle = nullptr) {
    if (m_handle != nullptr) Release()(m_handle);
    m_handle = handle;
  }

 private:
  Handle m_handle = nullptr;
};

// Each call type names the release call for one kind of handle. Fonts, bitmaps and brushes share
// DeleteObject because all three are GDI objects.
struct DestroyWindowCall {
  void operator()(HWND window) const { ::DestroyWindow(window); }
};
struct DeleteObjectCall {
  void operator()(HGDIOBJ object) const { ::DeleteObject(object); }
};
struct DestroyMenuCall {
  void operator()(HMENU menu) const { ::DestroyMenu(menu); }
};
struct FreeLibraryCall {
  void operator()(HMODULE module) const { ::FreeLibrary(module); }
};
struct DestroyIconCall {
  void operator()(HICON icon) const { ::DestroyIcon(icon); }
};
struct DestroyCursorCall {
  void operator()(HCURSOR cursor) const { ::DestroyCursor(cursor); }
};
struct DestroyAcceleratorTableCall {
  void operator()(HACCEL table) const { ::DestroyAcceleratorTable(table); }
};

using OwnedWindow = Owned<HWND, DestroyWindowCall>;
using OwnedFont = Owned<HFONT, DeleteObjectCall>;
using OwnedBitmap = Owned<HBITMAP, DeleteObjectCall>;
using OwnedBrush = Owned<HBRUSH, DeleteObjectCall>;
using OwnedMenu = Owned<HMENU, DestroyMenuCall>;
using OwnedModule = Owned<HMODULE, FreeLibraryCall>;
using OwnedIcon = Owned<HICON, DestroyIconCall>;
using OwnedCursor = Owned<HCURSOR, DestroyCursorCall>;
using OwnedAccelerators = Owned<HACCEL, DestroyAcceleratorTableCall>;

}  // namespace k36::winui
