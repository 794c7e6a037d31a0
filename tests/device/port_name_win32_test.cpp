// Port names to COM device paths on Windows, and the names that are refused.
#include <gtest/gtest.h>

#include "platform/port_name.h"

namespace k36 {
namespace {

// On Windows only COMn with n from 1 to 999 and no leading zero is accepted, and it maps to
// \\.\COMn with the prefix upper-cased ("com7" gives \\.\COM7). Anything else gets an empty path
// and a non-empty error. That includes LPT names, a trailing colon, a space, a POSIX path and an
// already formed device path.
TEST(PortNameWin32, ComNamesBecomeDevicePathsAndNothingElseDoes) {
  struct Case {
    const char* name;
    const char* path;  // nullptr: refused
  };
  const Case cases[] = {
      {"COM3", "\\\\.\\COM3"}, {"COM12", "\\\\.\\COM12"},   {"COM123", "\\\\.\\COM123"},
      {"com7", "\\\\.\\COM7"}, {"COM999", "\\\\.\\COM999"}, {"COM0", nullptr},
      {"COM1000", nullptr},    {"COM01", nullptr},          {"COM", nullptr},
      {"", nullptr},           {"LPT1", nullptr},           {"COM1:", nullptr},
      {"/dev/ttyS0", nullptr}, {"\\\\.\\COM3", nullptr},    {"COM 3", nullptr},
  };
  for (const Case& c : cases) {
    const PortPath port = portDevicePath(c.name);
    EXPECT_EQ(port.valid(), c.path != nullptr) << c.name;
    EXPECT_EQ(port.path, c.path ? c.path : "") << c.name;
    EXPECT_EQ(port.error.empty(), c.path != nullptr) << c.name;
  }
  // Even with "/dev" as the directory, a listed COM name comes back as it was.
  EXPECT_EQ(listedPortName("/dev", "COM4"), "COM4") << "listed ports keep their COM names";
}

}  // namespace
}  // namespace k36
