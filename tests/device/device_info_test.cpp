// The About box's device query against the simulated stamp.
#include "device/device_info.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "device/port_discovery.h"
#include "k36-sim/simulator_thread.h"
#include "support/memory_settings.h"
#include "support/temp_dir.h"

namespace k36 {
namespace {

// A chooser that declines every offer, so no case can pick a port through the user; a query whose
// stored port does not resolve ends without one.
const PortChooser kCancel = [](const std::vector<std::string>&, const std::string&) {
  return std::optional<std::string>();
};

// Discovery searches the temporary directory's own sys and dev roots, so serial devices of the
// machine running the tests are not found; settings live only in memory.
class DeviceInfoTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  PortDiscovery discovery{PortRoots{dir.file("sys"), dir.file("dev")}};
  test::MemorySettings settings;
};

TEST_F(DeviceInfoTest, BothQueriesGiveTheThreeVersions) {
  sim::SimOptions options;
  options.firmware = "1.4";
  options.special = "S1";
  options.bootware = "2.01";
  sim::SimulatorThread stamp(options);
  ASSERT_TRUE(stamp.ready()) << stamp.error();
  // The stored settings name a USB connection and the simulator's slave path, which lets the query
  // resolve that port without calling the chooser.
  settings.values = {{"FTDI USB", "1"}, {"Com Port", stamp.slavePath()}};

  const DeviceInfo info = queryDeviceInfo(discovery, settings, kCancel);
  EXPECT_TRUE(info.usbConnection);
  EXPECT_EQ(info.portName, stamp.slavePath());
  ASSERT_TRUE(info.versions.has_value());
  EXPECT_EQ(info.versions->firmware, "1.4");
  EXPECT_EQ(info.versions->specialProgram, "S1");
  EXPECT_EQ(info.versions->bootware, "2.01");
  // The simulator counts the requests it answered, which shows how often the stamp was asked.
  const sim::SimCounts seen = stamp.report().snapshot();
  EXPECT_EQ(seen.identifications, 2);  // the resolution's and the box's own
  EXPECT_EQ(seen.bootwareQueries, 1);
}

// The identification was answered, but the box shows no value of a stamp
// that did not answer in full.
TEST_F(DeviceInfoTest, FailedBootwareQueryShowsNothing) {
  // The simulator is set to answer the bootware query short.
  sim::SimOptions options;
  options.shortBootware = true;
  sim::SimulatorThread stamp(options);
  ASSERT_TRUE(stamp.ready()) << stamp.error();
  platform::SerialError error;
  // Asked directly, with no port resolution, the stamp is identified once; the short bootware
  // reply ends in a read timeout and no versions come back.
  EXPECT_EQ(queryDeviceVersions(stamp.slavePath(), &error), std::nullopt);
  EXPECT_EQ(error.kind, platform::SerialErrorKind::ReadTimedOut);
  EXPECT_EQ(stamp.report().snapshot().identifications, 1);
}

// With no port chosen, the info still shows the stored port name and USB flag, or an empty name
// and false when nothing is stored, and holds no versions.
TEST_F(DeviceInfoTest, NoPortShowsTheStoredOne) {
  struct Case {
    const char* name;
    std::map<std::string, std::string, std::less<>> values;
    bool usbConnection;
    std::string portName;
  };
  // A path in the temporary directory that is never created, so the stored port cannot be found.
  const std::string gone = dir.file("gone");
  const Case cases[] = {
      {"cancelled", {{"FTDI USB", "0"}, {"Com Port", gone}}, false, gone},
      {"nothing stored", {}, false, ""},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE tags every failure in the loop body with the case's name.
    SCOPED_TRACE(c.name);
    settings.values = c.values;
    const DeviceInfo info = queryDeviceInfo(discovery, settings, kCancel);
    EXPECT_EQ(info.usbConnection, c.usbConnection);
    EXPECT_EQ(info.portName, c.portName);
    EXPECT_FALSE(info.versions.has_value());
  }
}

}  // namespace
}  // namespace k36
