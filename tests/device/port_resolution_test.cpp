// Port resolution and the port settings command: which port answers, what
// the dialog is asked, and every settings write, on a fake sysfs tree whose
// adapters lead to simulated stamps.
#include "device/port_resolution.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "device/port_discovery.h"
#include "k36-sim/simulator_thread.h"
#include "support/fake_sysfs.h"
#include "support/memory_settings.h"
#include "support/temp_dir.h"

namespace k36 {
namespace {

using Names = std::vector<std::string>;
using Writes = std::vector<std::pair<std::string, std::string>>;

// The port dialog, answering from a script and noting how it was opened.
struct ScriptedDialog {
  struct Opening {
    Names offered;
    std::string initialSelection;
  };

  PortChooser chooser() {
    return [this](const Names& offered, const std::string& initial) {
      openings.push_back({offered, initial});
      std::optional<std::string> answer = answers.empty() ? std::nullopt : answers.front();
      if (!answers.empty()) answers.pop_front();
      return answer;
    };
  }

  std::deque<std::optional<std::string>> answers;  // nothing left: Cancel
  std::vector<Opening> openings;
};

// Settings holding the two port values that are given.
test::MemorySettings portSettings(const std::optional<std::string>& usb,
                                  const std::optional<std::string>& port) {
  test::MemorySettings settings;
  if (usb) settings.values[std::string(kSettingFtdiUsb)] = *usb;
  if (port) settings.values[std::string(kSettingComPort)] = *port;
  return settings;
}

// A dialog that gives one answer (nothing: Cancel).
ScriptedDialog dialogAnswering(const std::optional<std::string>& choice) {
  ScriptedDialog dialog;
  dialog.answers = {choice};
  return dialog;
}

class PortResolutionTest : public ::testing::Test {
 protected:
  PortResolutionTest() {
    EXPECT_TRUE(stamp.ready()) << stamp.error();
    // Adapter 0 is unplugged, adapter 1 has the stamp.
    tree.addUsbTerminal("ttyUSB0", "1-2", "0403", "ftdi_sio");
    tree.addDeviceNode("ttyUSB0", dir.file("unplugged"));
    tree.addUsbTerminal("ttyUSB1", "1-3", "0403", "ftdi_sio");
    tree.addDeviceNode("ttyUSB1", stamp.slavePath());
  }

  void store(const std::string& usb, const std::optional<std::string>& port) {
    settings = portSettings(usb, port);
  }

  Resolution resolve() { return resolvePort(discovery, settings, dialog.chooser()); }

  sim::SimulatorThread stamp;
  test::TempDir dir;
  test::FakeSysfs tree{dir.path()};
  PortDiscovery discovery{PortRoots{tree.sysfs, tree.dev}};
  test::MemorySettings settings;
  ScriptedDialog dialog;
  std::string adapter = tree.port("ttyUSB1");
  std::string gone = dir.file("gone");
};

TEST_F(PortResolutionTest, StoredPortThatAnswersIsUsedAsItIs) {
  for (const char* usb : {"1", "0"}) {
    SCOPED_TRACE(usb);
    store(usb, stamp.slavePath());
    EXPECT_EQ(resolve(), Resolution::Ready);
    EXPECT_EQ(discovery.portName(), stamp.slavePath());
    EXPECT_EQ(firmwareVersion(discovery.identification()), 1.5);
  }
  EXPECT_TRUE(dialog.openings.empty());
  EXPECT_TRUE(settings.writes.empty());
}

TEST_F(PortResolutionTest, UsbModeFindsTheAdapterThatAnswers) {
  for (const std::optional<std::string>& stored :
       {std::optional<std::string>(gone), std::optional<std::string>()}) {
    settings.values.clear();
    settings.writes.clear();
    store("1", stored);
    EXPECT_EQ(resolve(), Resolution::Ready);
    EXPECT_EQ(discovery.portName(), adapter);
    EXPECT_EQ(settings.writes, Writes({{"Com Port", adapter}}));
  }
  EXPECT_TRUE(dialog.openings.empty());
}

// COM mode and a stored port that stays silent: the dialog opens on that
// port, the user picks "USB", and the adapter that answers is remembered.
TEST_F(PortResolutionTest, SilentStoredPortThenTheUserChoosesUsb) {
  sim::SimOptions silentOptions;
  silentOptions.silent = true;
  sim::SimulatorThread silent(silentOptions);
  ASSERT_TRUE(silent.ready()) << silent.error();
  store("0", silent.slavePath());
  dialog.answers = {std::string(kUsbSelection)};

  EXPECT_EQ(resolve(), Resolution::Ready);
  EXPECT_EQ(discovery.portName(), adapter);
  ASSERT_EQ(dialog.openings.size(), 1u);
  EXPECT_EQ(dialog.openings[0].initialSelection, silent.slavePath());
  EXPECT_EQ(dialog.openings[0].offered, Names({adapter}));
  EXPECT_EQ(settings.writes, Writes({{"FTDI USB", "1"}, {"Com Port", adapter}}));
}

// No port stored: the user picks an adapter whose stamp stays silent, and the
// answering one is not plugged in yet. The next attempt, with it plugged in,
// opens the dialog on the port tried last, and "USB" finds the answering one.
TEST_F(PortResolutionTest, ThePortTriedLastIsOfferedWhenNoneIsStored) {
  sim::SimOptions silentOptions;
  silentOptions.silent = true;
  sim::SimulatorThread silent(silentOptions);
  ASSERT_TRUE(silent.ready()) << silent.error();
  std::filesystem::remove(tree.port("ttyUSB0"));
  tree.addDeviceNode("ttyUSB0", silent.slavePath());
  std::filesystem::remove(tree.port("ttyUSB1"));
  const std::string silentAdapter = tree.port("ttyUSB0");
  store("1", std::nullopt);
  dialog.answers = {silentAdapter, std::string(kUsbSelection)};

  EXPECT_EQ(resolve(), Resolution::Failed);
  EXPECT_EQ(settings.writes, Writes({{"FTDI USB", "0"}}));

  tree.addDeviceNode("ttyUSB1", stamp.slavePath());
  EXPECT_EQ(resolve(), Resolution::Ready);
  EXPECT_EQ(discovery.portName(), adapter);
  ASSERT_EQ(dialog.openings.size(), 2u);
  EXPECT_EQ(dialog.openings[0].initialSelection, "USB");
  EXPECT_EQ(dialog.openings[1].initialSelection, silentAdapter);
  EXPECT_EQ(dialog.openings[1].offered, Names({silentAdapter, adapter}));
  EXPECT_EQ(settings.writes, Writes({{"FTDI USB", "0"}, {"FTDI USB", "1"}, {"Com Port", adapter}}));
}

TEST_F(PortResolutionTest, WhatTheDialogOpensWithAndWhatAChoiceWrites) {
  struct Case {
    const char* name;
    std::string usb;
    std::optional<std::string> stored;
    std::optional<std::string> choice;  // nothing: Cancel
    Resolution resolution;
    std::string initialSelection;
    Writes writes;
  };
  const std::string answering = stamp.slavePath();
  const Case cases[] = {
      {"cancelled", "0", gone, std::nullopt, Resolution::Cancelled, gone, {}},
      {"a port that answers",
       "0",
       gone,
       answering,
       Resolution::Ready,
       gone,
       {{"FTDI USB", "0"}, {"Com Port", answering}}},
      {"a port that fails", "0", gone, gone, Resolution::Failed, gone, {}},
      {"nothing stored", "0", std::nullopt, std::nullopt, Resolution::Cancelled, "", {}},
      // Leaving adapter mode is written before the chosen port is tried.
      {"USB mode, no port stored, a port that answers",
       "1",
       std::nullopt,
       answering,
       Resolution::Ready,
       "USB",
       {{"FTDI USB", "0"}, {"FTDI USB", "0"}, {"Com Port", answering}}},
      {"USB mode, no port stored, a port that fails",
       "1",
       std::nullopt,
       gone,
       Resolution::Failed,
       "USB",
       {{"FTDI USB", "0"}}},
  };
  // No adapter may answer here: the stamp's adapter node goes.
  std::filesystem::remove(tree.port("ttyUSB1"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PortDiscovery fresh(PortRoots{tree.sysfs, tree.dev});
    test::MemorySettings stored = portSettings(c.usb, c.stored);
    ScriptedDialog choosing = dialogAnswering(c.choice);
    EXPECT_EQ(resolvePort(fresh, stored, choosing.chooser()), c.resolution);
    ASSERT_EQ(choosing.openings.size(), 1u);
    EXPECT_EQ(choosing.openings[0].initialSelection, c.initialSelection);
    EXPECT_EQ(stored.writes, c.writes);
  }
}

TEST_F(PortResolutionTest, UsbChosenButNoAdapterAnswers) {
  std::filesystem::remove(tree.port("ttyUSB1"));
  store("0", gone);
  dialog.answers = {std::string(kUsbSelection)};
  EXPECT_EQ(resolve(), Resolution::Failed);
  EXPECT_TRUE(settings.writes.empty());
}

TEST_F(PortResolutionTest, PortSettingsCommand) {
  struct Case {
    const char* name;
    std::optional<std::string> usb;
    std::optional<std::string> stored;
    std::optional<std::string> choice;
    std::string initialSelection;
    Writes writes;
  };
  const Case cases[] = {
      {"COM mode", "0", "COM3", "COM4", "COM3", {{"FTDI USB", "0"}, {"Com Port", "COM4"}}},
      {"USB mode", "1", "COM3", std::string("USB"), "USB", {{"FTDI USB", "1"}}},
      {"no port stored", "0", std::nullopt, std::string("USB"), "USB", {{"FTDI USB", "1"}}},
      {"nothing stored", std::nullopt, std::nullopt, std::nullopt, "USB", {}},
      {"cancelled", "0", "COM3", std::nullopt, "COM3", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::MemorySettings stored = portSettings(c.usb, c.stored);
    ScriptedDialog choosing = dialogAnswering(c.choice);
    EXPECT_EQ(portSettingsCommand(discovery, stored, choosing.chooser()), c.choice);
    ASSERT_EQ(choosing.openings.size(), 1u);
    EXPECT_EQ(choosing.openings[0].initialSelection, c.initialSelection);
    EXPECT_EQ(choosing.openings[0].offered, Names({adapter}));
    EXPECT_EQ(stored.writes, c.writes);
  }
}

}  // namespace
}  // namespace k36
