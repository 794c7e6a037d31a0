// The sysfs scan on a tree of the test's own.
#include "platform/serial_port_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_sysfs.h"
#include "support/temp_dir.h"

namespace k36::platform {
namespace {

using Names = std::vector<std::string>;

class SerialPortScanTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  // Declared after dir, so the fake tree is built inside the temporary folder.
  test::FakeSysfs tree{dir.path()};
};

TEST_F(SerialPortScanTest, ListsTerminalsWithHardwareInNameOrder) {
  tree.addVirtualTerminal("tty0");
  tree.addVirtualTerminal("console");
  tree.addPlatformTerminal("ttyS10");
  tree.addPlatformTerminal("ttyS2");
  tree.addPlatformTerminal("ttyS3", "0");  // an empty UART slot
  tree.addUsbTerminal("ttyUSB0", "1-2", "0403", "ftdi_sio");
  tree.addUsbTerminal("ttyACM0", "1-3", "2341", "cdc_acm");
  // Virtual terminals and the slot marked "0" are left out; numbers sort by value, so ttyS2 comes
  // before ttyS10.
  EXPECT_EQ(hardwareTerminals(tree.sysfs), Names({"ttyACM0", "ttyS2", "ttyS10", "ttyUSB0"}));
}

TEST_F(SerialPortScanTest, FindsFtdiAdaptersByVendorOrDriver) {
  tree.addPlatformTerminal("ttyS0");
  tree.addUsbTerminal("ttyUSB1", "1-4", "0403", "usb_serial_generic");
  tree.addUsbTerminal("ttyUSB0", "1-2", "1a86", "ftdi_sio");
  tree.addUsbTerminal("ttyUSB2", "1-5", "1a86", "ch341-uart");
  tree.addUsbTerminal("ttyACM0", "1-3", "2341", "cdc_acm");
  // ttyUSB1 counts by its vendor 0403 and ttyUSB0 by the ftdi_sio driver; other USB vendors and
  // drivers and the platform port are left out.
  EXPECT_EQ(ftdiAdapterTerminals(tree.sysfs), Names({"ttyUSB0", "ttyUSB1"}));
}

// A sysfs root that does not exist gives empty lists rather than an error.
TEST_F(SerialPortScanTest, MissingTreeListsNothing) {
  EXPECT_TRUE(hardwareTerminals(dir.file("nothing")).empty());
  EXPECT_TRUE(ftdiAdapterTerminals(dir.file("nothing")).empty());
}

TEST(SerialPortScan, NaturalOrderComparesNumbersByValue) {
  struct Case {
    const char* left;
    const char* right;
    bool less;
  };
  // Runs of digits compare by value, so "ttyUSB007" sorts before "ttyUSB8" and "ttyS01" is not
  // less than "ttyS1". Other characters compare as bytes, so "ttyACM9" precedes "ttyS0", and a
  // prefix sorts first.
  const Case cases[] = {{"ttyS2", "ttyS10", true},  {"ttyS10", "ttyS2", false},
                        {"ttyS1", "ttyS1", false},  {"ttyS", "ttyS0", true},
                        {"ttyACM9", "ttyS0", true}, {"ttyUSB007", "ttyUSB8", true},
                        {"ttyS01", "ttyS1", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(naturalLess(c.left, c.right), c.less) << c.left << " < " << c.right;
  }
}

}  // namespace
}  // namespace k36::platform
