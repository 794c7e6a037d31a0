// Port lists and the identification try on a fake sysfs tree whose ports
// lead to pseudo-terminals served by the simulated stamp.
#include "device/port_discovery.h"

#include <gtest/gtest.h>
#include <termios.h>

#include <cstring>
#include <string>
#include <vector>

#include "k36-sim/pty_pair.h"
#include "k36-sim/simulator_thread.h"
#include "platform/other_process.h"
#include "support/fake_sysfs.h"
#include "support/temp_dir.h"

namespace k36 {
namespace {

using Names = std::vector<std::string>;

// Each test gets its own fake sysfs and /dev under a temp directory, and discovery reads only
// those roots.
class PortDiscoveryTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  test::FakeSysfs tree{dir.path()};
  PortDiscovery discovery{PortRoots{tree.sysfs, tree.dev}};
};

// Three ports are listed, but only one is offered. ttyS0 has no node, and ttyACM0 is locked by
// another holder. The list is in name order, not in the order the ports were added.
TEST_F(PortDiscoveryTest, OffersTheListedPortsThatOpenNow) {
  sim::SimulatorThread free;
  sim::SimulatorThread held;
  ASSERT_TRUE(free.ready() && held.ready());
  tree.addPlatformTerminal("ttyS0");  // no device node: cannot be opened
  tree.addUsbTerminal("ttyUSB0", "1-2", "0403", "ftdi_sio");
  tree.addDeviceNode("ttyUSB0", free.slavePath());
  tree.addUsbTerminal("ttyACM0", "1-3", "2341", "cdc_acm");
  tree.addDeviceNode("ttyACM0", held.slavePath());
  test::LockHolder otherProgram(held.slavePath());
  // Checking the lock first makes a failure in setup show up here, not as a wrong offer.
  ASSERT_TRUE(otherProgram.locked());

  discovery.listSerialPorts();
  EXPECT_EQ(discovery.listedPorts(),
            Names({tree.port("ttyACM0"), tree.port("ttyS0"), tree.port("ttyUSB0")}));
  EXPECT_EQ(discovery.offeredPorts(), Names({tree.port("ttyUSB0")}));
}

// The port belongs to some other device, set up by its own program: cooked,
// 19200 baud, no flow control. Listing it must leave all of that alone.
TEST_F(PortDiscoveryTest, ListingLeavesAPortsSettingsAlone) {
  sim::PtyPair other;
  ASSERT_TRUE(other.isOpen()) << other.error();
  termios before{};
  ASSERT_EQ(::tcgetattr(other.slaveFd(), &before), 0);
  // ICRNL is set and both flow-control flags are cleared, so any flag the listing might change
  // stands out.
  before.c_iflag = (before.c_iflag | ICRNL) & ~static_cast<tcflag_t>(IXON | IXOFF);
  before.c_lflag |= ICANON | ECHO | ISIG;
  before.c_cc[VMIN] = 4;
  ASSERT_EQ(::cfsetispeed(&before, B19200), 0);
  ASSERT_EQ(::cfsetospeed(&before, B19200), 0);
  ASSERT_EQ(::tcsetattr(other.slaveFd(), TCSANOW, &before), 0);
  // Reading the settings back keeps in before only what the driver actually applied.
  ASSERT_EQ(::tcgetattr(other.slaveFd(), &before), 0);
  tree.addUsbTerminal("ttyUSB0", "1-2", "0403", "ftdi_sio");
  tree.addDeviceNode("ttyUSB0", other.slavePath());

  discovery.listSerialPorts();
  ASSERT_EQ(discovery.offeredPorts(), Names({tree.port("ttyUSB0")}));

  termios after{};
  ASSERT_EQ(::tcgetattr(other.slaveFd(), &after), 0);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  EXPECT_EQ(after.c_cflag, before.c_cflag);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(std::memcmp(after.c_cc, before.c_cc, sizeof after.c_cc), 0);
  EXPECT_EQ(::cfgetospeed(&after), B19200);
}

TEST_F(PortDiscoveryTest, KeepsTwentyPorts) {
  // With 25 ports and twenty kept, the last one is ttyS19 and not ttyS4. So ports are ordered by
  // the number in their name, not character by character. None has a node, so none is offered.
  for (int i = 0; i < 25; ++i) tree.addPlatformTerminal("ttyS" + std::to_string(i));
  discovery.listSerialPorts();
  ASSERT_EQ(discovery.listedPorts().size(), kMaxListedPorts);
  EXPECT_EQ(discovery.listedPorts().back(), tree.port("ttyS19"));
  EXPECT_TRUE(discovery.offeredPorts().empty());
}

// ttyUSB0 comes first although it was added after ttyUSB1. ttyACM0, with another vendor and
// driver, is not counted, and an index past the end gives nullopt.
TEST_F(PortDiscoveryTest, AdapterPortsInOrderUntilTheListEnds) {
  tree.addUsbTerminal("ttyUSB1", "1-4", "0403", "ftdi_sio");
  tree.addUsbTerminal("ttyUSB0", "1-2", "0403", "ftdi_sio");
  tree.addUsbTerminal("ttyACM0", "1-3", "2341", "cdc_acm");
  EXPECT_EQ(discovery.ftdiPort(0), tree.port("ttyUSB0"));
  EXPECT_EQ(discovery.ftdiPort(1), tree.port("ttyUSB1"));
  EXPECT_EQ(discovery.ftdiPort(2), std::nullopt);
}

TEST_F(PortDiscoveryTest, TryPortKeepsTheIdentificationOfTheStampThatAnswers) {
  sim::SimOptions options;
  options.firmware = "1.3";
  sim::SimulatorThread stamp(options);
  ASSERT_TRUE(stamp.ready()) << stamp.error();

  // A failed try still records the port name and an error of kind NotFound that names the port.
  EXPECT_FALSE(discovery.tryPort(dir.file("gone")));
  EXPECT_EQ(discovery.portName(), dir.file("gone"));
  EXPECT_EQ(discovery.portError().kind, platform::SerialErrorKind::NotFound);
  EXPECT_EQ(discovery.portError().port, dir.file("gone"));

  EXPECT_TRUE(discovery.tryPort(stamp.slavePath()));
  EXPECT_EQ(discovery.portName(), stamp.slavePath());
  EXPECT_EQ(firmwareVersion(discovery.identification()), 1.3);
  // One successful try costs the stamp exactly one identification.
  EXPECT_EQ(stamp.report().snapshot().identifications, 1);
}

// The first adapter is gone, the second answers.
TEST_F(PortDiscoveryTest, AdapterScanStopsAtTheFirstThatAnswers) {
  sim::SimulatorThread second;
  sim::SimulatorThread third;
  ASSERT_TRUE(second.ready() && third.ready());
  tree.addUsbTerminal("ttyUSB0", "1-2", "0403", "ftdi_sio");
  // The first adapter's node leads to a file that does not exist.
  tree.addDeviceNode("ttyUSB0", dir.file("unplugged"));
  tree.addUsbTerminal("ttyUSB1", "1-3", "0403", "ftdi_sio");
  tree.addDeviceNode("ttyUSB1", second.slavePath());
  tree.addUsbTerminal("ttyUSB2", "1-4", "0403", "ftdi_sio");
  tree.addDeviceNode("ttyUSB2", third.slavePath());
  EXPECT_EQ(discovery.scanAdapters(), tree.port("ttyUSB1"));
  // The third stamp is never asked, so the scan stops at the first answer.
  EXPECT_EQ(third.report().snapshot().identifications, 0);

  test::TempDir emptyDir;
  PortDiscovery noAdapters(PortRoots{emptyDir.file("sys"), emptyDir.file("dev")});
  EXPECT_EQ(noAdapters.scanAdapters(), std::nullopt);
}

}  // namespace
}  // namespace k36
