// The platform's settings store where a test keeps settings of its own, so
// the user's settings and those of tests running at the same time stay
// untouched: on Windows the registry under a key of the test's own, elsewhere
// the settings file below the test's configuration folder.
#pragma once

#ifdef _WIN32
#include <windows.h>
#endif

#include <filesystem>
#include <memory>
#include <string>

#include "platform/user_folders.h"
#include "storage/settings_store.h"
#ifdef _WIN32
#include "storage/settings_registry.h"
#else
#include "storage/file_locations.h"
#include "storage/settings_file.h"
#endif

namespace k36::test {

// Starts and ends without any value.
class TestSettings {
 public:
  explicit TestSettings(platform::UserFolders& folders) : m_folders(folders) { forget(); }
  ~TestSettings() { forget(); }
  TestSettings(const TestSettings&) = delete;
  TestSettings& operator=(const TestSettings&) = delete;

  // A new store on the same values.
  std::unique_ptr<SettingsStore> store() const {
#ifdef _WIN32
    return std::make_unique<RegistrySettings>(m_key);
#else
    return std::make_unique<SettingsFile>(settingsFilePath(m_folders));
#endif
  }

  // Every value gone.
  void forget() {
#ifdef _WIN32
    const std::wstring key(m_key.begin(), m_key.end());
    ::RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
#else
    const std::string path = settingsFilePath(m_folders);
    if (!path.empty()) std::filesystem::remove(path);
#endif
  }

 private:
  platform::UserFolders& m_folders;
#ifdef _WIN32
  const std::string m_key =
      "SOFTWARE\\KALVOR\\K36 Vodex easy tests\\store " + std::to_string(::GetCurrentProcessId());
#endif
};

}  // namespace k36::test
