// Finding the stamp's port: the serial ports this machine lists, those that
// can be opened now, the ports of USB-serial adapters, and the identification
// query that tells whether the stamp answers on a port.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "device/device_query.h"
#include "platform/port_name.h"
#include "platform/serial_port_scan.h"

namespace k36 {

// The port tables hold this many names; further ports are not listed.
inline constexpr std::size_t kMaxListedPorts = 20;

// Where the machine describes its ports and where their devices are; tests
// point both at a tree of their own.
struct PortRoots {
  std::string sysfs = std::string(platform::kSysfsRoot);
  std::string dev = std::string(kDeviceRoot);
};

// Port names are device paths under the dev root ("/dev/ttyUSB0"), so a
// name found here opens as it is. The identification of the last port that
// answered tryPort is kept for the transfer, which needs the firmware version.
class PortDiscovery {
 public:
  explicit PortDiscovery(PortRoots roots = {});

  // Lists the machine's serial ports (kMaxListedPorts at most, in name order)
  // and offers those that can be opened now, leaving their settings as they
  // are; a port another program holds is not offered.
  void listSerialPorts();
  const std::vector<std::string>& listedPorts() const { return m_listed; }
  const std::vector<std::string>& offeredPorts() const { return m_offered; }

  // The port of the index-th USB-serial adapter (vendor 0403), in name
  // order; nothing once index is past the last adapter.
  std::optional<std::string> ftdiPort(std::size_t index) const;
  // The first adapter port that answers tryPort.
  std::optional<std::string> scanAdapters();

  // Makes name the port name; true when the stamp on it answered the
  // identification with all 14 bytes.
  bool tryPort(const std::string& name);

  const std::string& portName() const { return m_portName; }
  const Identification& identification() const { return m_identification; }
  // Why the last tryPort failed.
  const platform::SerialError& portError() const { return m_portError; }

 private:
  std::string portOf(const std::string& terminal) const;
  bool fillPortLists();

  PortRoots m_roots;
  std::vector<std::string> m_listed;
  std::vector<std::string> m_offered;
  std::string m_portName;
  Identification m_identification{};
  platform::SerialError m_portError;
};

}  // namespace k36
