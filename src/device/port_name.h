// From the port name a user or an old settings file gives to the terminal
// device the program opens.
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

// "/..." is a device path used as it is; "COMn" (n 1 to 999, any case of
// "COM") is the n-th serial port ttyS(n-1), so port names carried over from
// older settings keep their meaning; a bare device name such as "ttyUSB0" is
// looked up under deviceRoot. Anything else is refused: a name that could
// climb out of deviceRoot, an empty name, a name holding a zero byte.
PortPath portDevicePath(std::string_view name, std::string_view deviceRoot = kDeviceRoot);

}  // namespace k36
