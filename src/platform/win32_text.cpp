// UTF-8 and Windows-1252 to and from UTF-16 with the system's own tables.
#include "platform/win32_text.h"

#include <windows.h>

#include <climits>

namespace k36::platform {
namespace {

constexpr UINT kCp1252 = 1252;

// Works in two passes: the first call, with no buffer, returns the number of UTF-16 units needed,
// and the second fills a string of exactly that size. A text longer than INT_MAX cannot be passed
// as an int, so it yields an empty result, just like invalid input.
std::wstring widen(UINT codePage, DWORD flags, std::string_view text) {
  if (text.empty() || text.size() > INT_MAX) return {};
  const int length = static_cast<int>(text.size());
  const int wide = ::MultiByteToWideChar(codePage, flags, text.data(), length, nullptr, 0);
  // With MB_ERR_INVALID_CHARS, a malformed UTF-8 sequence makes the sizing call return 0, so the
  // result is empty.
  if (wide <= 0) return {};
  std::wstring result(static_cast<std::size_t>(wide), L'\0');
  ::MultiByteToWideChar(codePage, flags, text.data(), length, result.data(), wide);
  return result;
}

}  // namespace

std::wstring widenUtf8(std::string_view text) {
  return widen(CP_UTF8, MB_ERR_INVALID_CHARS, text);
}

// Uses the same size-then-fill passes as widen. WC_ERR_INVALID_CHARS makes an unpaired surrogate
// fail the sizing call, which again gives an empty result.
std::string narrowUtf8(std::wstring_view text) {
  if (text.empty() || text.size() > INT_MAX) return {};
  const int length = static_cast<int>(text.size());
  const int bytes = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), length,
                                          nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string result(static_cast<std::size_t>(bytes), '\0');
  ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), length, result.data(), bytes,
                        nullptr, nullptr);
  return result;
}

std::wstring widenCp1252(std::string_view text) {
  return widen(kCp1252, 0, text);
}

// Unlike the other conversions, this one tells an empty text (true, no bytes) apart from a failure
// (false). WC_NO_BEST_FIT_CHARS keeps look-alike substitutions out, and the sizing call sets lossy
// when a character had to become the default byte.
bool narrowCp1252(std::wstring_view text, std::string& bytes) {
  bytes.clear();
  if (text.empty()) return true;
  if (text.size() > INT_MAX) return false;
  const int length = static_cast<int>(text.size());
  BOOL lossy = FALSE;
  const int size = ::WideCharToMultiByte(kCp1252, WC_NO_BEST_FIT_CHARS, text.data(), length,
                                         nullptr, 0, nullptr, &lossy);
  if (size <= 0 || lossy) return false;
  bytes.assign(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(kCp1252, WC_NO_BEST_FIT_CHARS, text.data(), length, bytes.data(), size,
                        nullptr, nullptr);
  return true;
}

}  // namespace k36::platform
