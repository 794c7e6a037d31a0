// From the port name a user or an old settings file gives to the device the
// program opens: a terminal device, or on Windows the COM port's device path.
#pragma once

#include <string>
#include <string_view>

namespace k36 {

inline constexpr std::string_view kDeviceRoot = "/dev";

// Either a device path or, when the name cannot name a port, a text that
// says why for the user.
struct PortPath {
  std::string path;
  std::string error;

  bool valid() const { return error.empty(); }
};

// Windows: "COMn" (n 1 to 999, any case of "COM") is "\\.\COMn", which
// reaches COM10 and above too; deviceRoot plays no part; anything else is
// refused. Elsewhere: "/..." is a device path used as it is; "COMn" (n 1 to 999, any case of
// "COM") is the n-th serial port ttyS(n-1), so port names carried over from
// older settings keep their meaning; a bare device name such as "ttyUSB0" is
// looked up under deviceRoot. Anything else is refused: a name that could
// climb out of deviceRoot, an empty name, a name holding a zero byte.
PortPath portDevicePath(std::string_view name, std::string_view deviceRoot = kDeviceRoot);

// The port name of a port the system lists (see serial_port_scan.h): on
// Windows the COM name itself, elsewhere the terminal's path below deviceRoot.
std::string listedPortName(std::string_view deviceRoot, std::string_view listed);

}  // namespace k36
