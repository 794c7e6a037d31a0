// Registry strings through the wide interface, so that Windows-1252 bytes
// arrive as they are whatever the system's own code page.
#include <windows.h>

#include "platform/registry_values.h"
#include "platform/win32_text.h"

namespace k36::platform {
namespace {

// Far beyond any setting; a larger value is not ours and is not read at all.
constexpr DWORD kMaxValueBytes = 64 * 1024;

class UniqueKey {
 public:
  UniqueKey() = default;
  ~UniqueKey() {
    if (m_key != nullptr) ::RegCloseKey(m_key);
  }
  UniqueKey(const UniqueKey&) = delete;
  UniqueKey& operator=(const UniqueKey&) = delete;
  HKEY* out() { return &m_key; }
  HKEY get() const { return m_key; }

 private:
  HKEY m_key = nullptr;
};

HKEY rootOf(RegistryHive hive) {
  return hive == RegistryHive::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

bool readText(HKEY key, const std::wstring& name, std::string& value) {
  DWORD type = 0;
  DWORD size = 0;
  if (::RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      type != REG_SZ || size > kMaxValueBytes)
    return false;
  std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
  DWORD got = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  if (::RegQueryValueExW(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text.data()),
                         &got) != ERROR_SUCCESS ||
      type != REG_SZ)
    return false;
  // The stored terminating zero, if any, and the room left over go.
  text.resize(got / sizeof(wchar_t));
  const auto end = text.find(L'\0');
  if (end != std::wstring::npos) text.resize(end);
  return narrowCp1252(text, value);
}

bool writeText(HKEY key, const RegistryText& entry) {
  const std::wstring name = widenCp1252(entry.first);
  const std::wstring text = widenCp1252(entry.second);
  if (name.empty()) return false;
  // With the terminating zero, as plain strings are kept.
  const DWORD bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
  return ::RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          bytes) == ERROR_SUCCESS;
}

}  // namespace

bool readRegistryText(RegistryHive hive, std::string_view keyPath, std::string_view name,
                      std::string& value) {
  value.clear();
  UniqueKey key;
  const std::wstring path = widenCp1252(keyPath);
  const bool read =
      !path.empty() &&
      ::RegOpenKeyExW(rootOf(hive), path.c_str(), 0, KEY_QUERY_VALUE, key.out()) == ERROR_SUCCESS &&
      readText(key.get(), widenCp1252(name), value);
  if (!read) value.clear();
  return read;
}

int writeRegistryTexts(RegistryHive hive, std::string_view keyPath,
                       const std::vector<RegistryText>& values) {
  UniqueKey key;
  const std::wstring path = widenCp1252(keyPath);
  if (path.empty() || ::RegCreateKeyExW(rootOf(hive), path.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                                        nullptr, key.out(), nullptr) != ERROR_SUCCESS)
    return 0;
  int written = 0;
  for (const RegistryText& entry : values)
    if (writeText(key.get(), entry)) ++written;
  return written;
}

}  // namespace k36::platform
