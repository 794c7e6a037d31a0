// The window's device commands over a session: the port settings stored
// through the port dialog, and both transfers, each reaching the port
// resolution only with something to send. Needs a display.
#include "winui/device_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "shared/control_ids.h"
#include "storage/file_locations.h"
#include "storage/settings_store.h"
#include "support/fixed_folders.h"
#include "support/imprint_files.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"
#include "support/test_settings.h"
#include "winui/dialog_driver.h"

namespace k36::test {
namespace {

namespace fs = std::filesystem;
using winui::DeviceCommands;

const std::wstring kPortTitle = L"Port Einstellungen";

class DeviceCommandsTest : public ::testing::Test {
 protected:
  DeviceCommandsTest() {
    fs::create_directories(m_home.file("run"));
    fs::create_directories(fs::path(locateWorkingCopy(m_folders)).parent_path());
    writeFile(locateWorkingCopy(m_folders), kEmptySet);
    EXPECT_TRUE(m_session.open());
  }

  std::string setting(std::string_view name) {
    std::string value;
    return m_settings.store()->readSetting(name, value) == 1 ? value : "(none)";
  }

  TempDir m_home;
  FixedFolders m_folders{m_home.file("data"), m_home.file("config")};
  TestSettings m_settings{m_folders};
  RecordingPrompter m_prompter;
  Session m_session{m_folders, m_home.file("run"), m_prompter, germanModule().strings(),
                    m_settings.store()};
  DeviceCommands m_commands{germanModule(), m_session};
};

// A port confirmed is stored with serial mode; "&Default" then turns the
// adapter mode on and keeps the port.
TEST_F(DeviceCommandsTest, PortSettingsStoreTheChoice) {
  std::vector<std::wstring> shown;
  {
    DialogDriver user;
    user.when(kPortTitle, [&](HWND dialog) {
      shown.push_back(itemText(dialog, kCtlPortChoice));
      ::SetDlgItemTextW(dialog, kCtlPortChoice, L"COM7");
      press(dialog, kCtlOk);
    });
    m_commands.choosePort(nullptr);
  }
  EXPECT_EQ(setting(kSettingComPort), "COM7");
  EXPECT_EQ(setting(kSettingFtdiUsb), "0");
  {
    DialogDriver user;
    user.when(kPortTitle, [&](HWND dialog) {
      shown.push_back(itemText(dialog, kCtlPortChoice));
      press(dialog, kCtlPortDefault);
      press(dialog, kCtlOk);
    });
    m_commands.choosePort(nullptr);
  }
  EXPECT_EQ(shown, std::vector<std::wstring>({L"USB", L"COM7"}));
  EXPECT_EQ(setting(kSettingComPort), "COM7");
  EXPECT_EQ(setting(kSettingFtdiUsb), "1");
}

// With the stored port gone, each transfer that has something to send asks
// for a port; a file that is no image is refused before that.
TEST_F(DeviceCommandsTest, TransfersResolveThePortOnlyWithSomethingToSend) {
  m_settings.store()->writeSetting("0", kSettingFtdiUsb);
  m_settings.store()->writeSetting("COM250", kSettingComPort);
  const std::string image = m_home.file("bild.pcr");
  const std::string noImage = m_home.file("kein.pcr");
  writeFile(image, "RA01" + std::string(1960, '0'));
  writeFile(noImage, "RA02" + std::string(1960, '0'));
  struct Case {
    const char* name;
    std::function<void()> command;
    std::optional<std::string> file;  // the file dialog's answer
    bool portDialog;
    const char* message;  // nullptr: none
  };
  const Case cases[] = {
      {"the working copy", [&] { m_commands.transfer(nullptr); }, std::nullopt, true, nullptr},
      {"an image", [&] { m_commands.externalTransfer(nullptr); }, image, true, nullptr},
      {"no image", [&] { m_commands.externalTransfer(nullptr); }, noImage, false,
       "Ung\xFCltig Marquetto Datei"},
      {"a cancelled file dialog", [&] { m_commands.externalTransfer(nullptr); }, std::nullopt,
       false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_prompter.messages.clear();
    m_prompter.fileAnswers = {c.file};
    std::wstring offered;
    {
      DialogDriver user;
      if (c.portDialog) {
        user.when(kPortTitle, [&](HWND dialog) {
          offered = itemText(dialog, kCtlPortChoice);
          press(dialog, kCtlCancel);
        });
      }
      c.command();
    }
    EXPECT_EQ(offered, c.portDialog ? L"COM250" : L"");
    ASSERT_EQ(m_prompter.messages.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(m_prompter.messages[0].text, c.message);
    }
  }
}

}  // namespace
}  // namespace k36::test
