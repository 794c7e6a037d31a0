// The program settings in the registry: where and how values land, and the
// machine's key read for what the user's key does not hold.
#include "storage/settings_registry.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "storage/program_settings.h"
#include "support/imprint_files.h"
#include "support/temp_dir.h"

namespace k36 {
namespace {

// A key of the test's own below both hives, so the user's real settings stay
// untouched; removed before and after.
class SettingsRegistryTest : public ::testing::Test {
 protected:
  // The process ID keeps parallel runs apart, and the path is widened one char at a time, which
  // suits its plain ASCII; a key left from an aborted run is removed first.
  SettingsRegistryTest()
      : keyPath("SOFTWARE\\KALVOR\\K36 Vodex easy tests\\" +
                std::to_string(::GetCurrentProcessId())),
        wideKey(keyPath.begin(), keyPath.end()) {
    removeKeys();
  }
  ~SettingsRegistryTest() override { removeKeys(); }

  // The results are ignored because the keys are often absent.
  void removeKeys() {
    ::RegDeleteTreeW(HKEY_CURRENT_USER, wideKey.c_str());
    ::RegDeleteTreeW(HKEY_LOCAL_MACHINE, wideKey.c_str());
  }

  // The value as the registry holds it: its type and its UTF-16 bytes,
  // including what the writer put after the text.
  bool rawValue(HKEY hive, const wchar_t* name, DWORD& type, std::wstring& data) {
    // Returns false when the key or the value cannot be read; size goes in and comes back in
    // bytes, so halving it counts the UTF-16 units, the stored zero included.
    HKEY key = nullptr;
    if (::RegOpenKeyExW(hive, wideKey.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
      return false;
    wchar_t buffer[512] = {};
    DWORD size = sizeof buffer;
    const LONG result =
        ::RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    ::RegCloseKey(key);
    // data is filled even when the query failed, so callers check the result first.
    data.assign(buffer, size / sizeof(wchar_t));
    return result == ERROR_SUCCESS;
  }

  // Writes a REG_SZ whose length counts the terminating zero; an ASSERT failure here ends only
  // this helper, and the calling test carries on.
  void setMachineValue(const wchar_t* name, const wchar_t* text) {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_LOCAL_MACHINE, wideKey.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                                nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ::RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                     static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t)));
    ::RegCloseKey(key);
  }

  std::string keyPath;
  std::wstring wideKey;
};

TEST_F(SettingsRegistryTest, ProgramKeyIsTheOneOfEarlierInstallations) {
  // Without a path the store uses this fixed key under the user's hive.
  EXPECT_EQ(RegistrySettings().keyPath(), "SOFTWARE\\KALVOR\\K36 Vodex easy\\1.10");
}

TEST_F(SettingsRegistryTest, ValuesLandForTheUserAsPlainStringsWithTheirZero) {
  RegistrySettings store(keyPath);
  // Windows-1252 "Grüße €" reaches the registry as the same characters.
  ASSERT_EQ(store.writeSetting("Gr\xFC\xDF"
                               "e \x80",
                               "Text"),
            1);
  // An empty value is stored too, as a single zero unit.
  ASSERT_EQ(store.writeSetting("", "ExportPath"), 1);
  DWORD type = 0;
  std::wstring data;
  ASSERT_TRUE(rawValue(HKEY_CURRENT_USER, L"Text", type, data));
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(data, std::wstring(L"Gr\u00FC\u00DFe \u20AC") + L'\0');
  ASSERT_TRUE(rawValue(HKEY_CURRENT_USER, L"ExportPath", type, data));
  EXPECT_EQ(data, std::wstring(1, L'\0'));
  // Writes go to the user's hive only.
  EXPECT_FALSE(rawValue(HKEY_LOCAL_MACHINE, L"Text", type, data)) << "nothing for the machine";

  std::string value;
  EXPECT_EQ(store.readSetting("Text", value), 1);
  EXPECT_EQ(value,
            "Gr\xFC\xDF"
            "e \x80");
  EXPECT_EQ(store.readSetting("ExportPath", value), 1);
  EXPECT_EQ(value, "");
  // A value that was never written reads as 0.
  EXPECT_EQ(store.readSetting("Line", value), 0);
}

TEST_F(SettingsRegistryTest, MachineValuesCarryOverUntilTheUserWritesTheirOwn) {
  setMachineValue(L"Com Port", L"COM4");
  setMachineValue(L"FTDI USB", L"0");
  RegistrySettings store(keyPath);
  std::string value;
  // The user's hive has no Com Port, so the value comes from the machine's key.
  EXPECT_EQ(store.readSetting("Com Port", value), 1);
  EXPECT_EQ(value, "COM4");
  // After the user writes a value, it wins, while names the user never wrote still come from the
  // machine.
  ASSERT_EQ(store.writeSetting("COM7", "Com Port"), 1);
  EXPECT_EQ(store.readSetting("Com Port", value), 1);
  EXPECT_EQ(value, "COM7");
  EXPECT_EQ(store.readSetting("FTDI USB", value), 1);
  EXPECT_EQ(value, "0");
  // 260 characters exceed the read limit that every store shares.
  setMachineValue(L"Line", std::wstring(260, L'1').c_str());
  EXPECT_EQ(store.readSetting("Line", value), 0) << "too long to be read, wherever it lies";
}

TEST_F(SettingsRegistryTest, ClosingWritesTheSevenValuesUnderTheirNames) {
  test::TempDir dir;
  // loadProgramSettings is given this working copy, which holds the empty set.
  test::writeFile(dir.file("lines.pce"), test::kEmptySet);
  RegistrySettings store(keyPath);
  ProgramSettings settings;
  settings.text = "ABC";
  saveProgramSettings(store, settings);
  const wchar_t* const names[] = {L"Date format", L"Clock format", L"Number format", L"Line",
                                  L"Text",        L"Number",       L"ExportPath"};
  for (const wchar_t* name : names) {
    DWORD type = 0;
    std::wstring data;
    EXPECT_TRUE(rawValue(HKEY_CURRENT_USER, name, type, data) && type == REG_SZ);
  }
  ProgramSettings next;
  // The saved values load back as a complete chain, text included.
  EXPECT_EQ(loadProgramSettings(store, dir.file("lines.pce"), next), SettingsChain::Complete);
  EXPECT_EQ(next.text, "ABC");
  std::string ftdi;
  EXPECT_EQ(store.readSetting("FTDI USB", ftdi), 1) << "written by the chain on a first run";
  EXPECT_EQ(ftdi, "1");
}

}  // namespace
}  // namespace k36
