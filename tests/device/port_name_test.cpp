// Port names to device paths: device paths, old COM names, bare device names.
#include "platform/port_name.h"

#include <gtest/gtest.h>

#include <string>

namespace k36 {
namespace {

// Each case passes "/fake/dev" as the device directory. A name that already starts with "/" comes
// back unchanged, even one with a space in it. A bare name is joined onto that directory. A COM
// name maps to a ttyS number one lower, so COM1 gives ttyS0 and COM999 gives ttyS998, and the
// prefix is also accepted in lower case ("com4" gives ttyS3).
TEST(PortName, MapsNamesToDevicePaths) {
  struct Case {
    std::string name;
    std::string path;
  };
  const Case cases[] = {
      {"/dev/ttyUSB0", "/dev/ttyUSB0"},
      {"/dev/serial/by-id/usb-FTDI_FT232R-if00-port0",
       "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0"},
      {"/tmp/odd path/x", "/tmp/odd path/x"},
      {"ttyUSB0", "/fake/dev/ttyUSB0"},
      {"ttyACM1", "/fake/dev/ttyACM1"},
      {"rfcomm_0.x-1", "/fake/dev/rfcomm_0.x-1"},
      {"COM1", "/fake/dev/ttyS0"},
      {"COM3", "/fake/dev/ttyS2"},
      {"COM12", "/fake/dev/ttyS11"},
      {"COM999", "/fake/dev/ttyS998"},
      {"com4", "/fake/dev/ttyS3"},
  };
  for (const Case& c : cases) {
    const PortPath port = portDevicePath(c.name, "/fake/dev");
    EXPECT_TRUE(port.valid()) << c.name << ": " << port.error;
    EXPECT_EQ(port.path, c.path) << c.name;
  }
  // Without the second argument the directory is /dev, so "COM3" maps to /dev/ttyS2.
  EXPECT_EQ(portDevicePath("COM3").path, "/dev/ttyS2");
  EXPECT_EQ(portDevicePath("ttyUSB0").path, "/dev/ttyUSB0");
}

// Every refusal must leave the path empty and give an error that contains the expected phrase; the
// test checks only containment, so the words around that phrase may change.
TEST(PortName, RefusesNamesThatNameNoPort) {
  struct Case {
    std::string name;
    std::string inError;
  };
  // COM names that are out of range, have a leading zero (COM007) or have no digits get the range
  // message. Names with a slash, a leading dot, "..", a space, a newline or a non-ASCII byte are
  // not port names. The length-13 string keeps its zero byte, so the name check must see the whole
  // std::string.
  const Case cases[] = {
      {"", "No port name"},
      {"COM0", "COM1 to COM999"},
      {"COM1000", "COM1 to COM999"},
      {"COM007", "COM1 to COM999"},
      {"COM", "COM1 to COM999"},
      {"../etc/passwd", "is not a port name"},
      {"..", "is not a port name"},
      {".hidden", "is not a port name"},
      {"serial/by-id/x", "is not a port name"},
      {"tty USB0", "is not a port name"},
      {"ttyUSB0\n", "is not a port name"},
      {"tty\xDC"
       "SB",
       "is not a port name"},
      {std::string("/dev/ttyS0\0/x", 13), "zero byte"},
  };
  for (const Case& c : cases) {
    const PortPath port = portDevicePath(c.name, "/fake/dev");
    EXPECT_FALSE(port.valid()) << c.name;
    EXPECT_TRUE(port.path.empty()) << c.name;
    EXPECT_NE(port.error.find(c.inError), std::string::npos) << c.name << ": " << port.error;
  }
}

}  // namespace
}  // namespace k36
