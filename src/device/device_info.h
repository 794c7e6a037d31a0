// What the About box learns from the stamp: firmware, special program and
// bootware versions, how the stamp is connected and on which port.
#pragma once

#include <optional>
#include <string>

#include "device/port_resolution.h"
#include "platform/serial_error.h"

namespace k36 {

struct DeviceVersions {
  std::string firmware;        // identification from byte 2
  std::string specialProgram;  // identification from byte 7
  std::string bootware;        // bootware reply from byte 2
};

// The two queries, each on a port of its own opening: the identification,
// then the bootware version. Nothing when either fails: the stamp did not
// answer in full, so none of its values is shown. error (when given) says why.
std::optional<DeviceVersions> queryDeviceVersions(const std::string& portName,
                                                  platform::SerialError* error = nullptr);

// The About box's device part. versions empty means the failure display.
struct DeviceInfo {
  bool usbConnection = false;  // adapter mode, as the settings hold it after the resolution
  std::string portName;        // the resolved port, or the stored one after a failure
  std::optional<DeviceVersions> versions;
};

// Resolves the port (which may show the port dialog and write the port
// settings), then asks the stamp.
DeviceInfo queryDeviceInfo(PortDiscovery& discovery, SettingsStore& settings,
                           const PortChooser& choose);

}  // namespace k36
