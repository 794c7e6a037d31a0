// Port lists from the platform scan, and the identification try.
#include "device/port_discovery.h"

#include "device/serial_port.h"
#include "shared/no_throw.h"

namespace k36 {

PortDiscovery::PortDiscovery(PortRoots roots) : m_roots(std::move(roots)) {}

std::string PortDiscovery::portOf(const std::string& terminal) const {
  return listedPortName(m_roots.dev, terminal);
}

// Running out of memory while scanning lists no port rather than part of them.
void PortDiscovery::listSerialPorts() {
  m_listed.clear();
  m_offered.clear();
  if (!withoutThrowing(false, [&] { return fillPortLists(); })) {
    m_listed.clear();
    m_offered.clear();
  }
}

bool PortDiscovery::fillPortLists() {
  for (const std::string& terminal : platform::hardwareTerminals(m_roots.sysfs)) {
    if (m_listed.size() == kMaxListedPorts) break;
    m_listed.push_back(portOf(terminal));
  }
  // A probe opens and closes without touching the line settings: listing
  // must not reconfigure ports that belong to other devices.
  for (const std::string& name : m_listed) {
    if (probePort(name) == 1) m_offered.push_back(name);
  }
  return true;
}

std::optional<std::string> PortDiscovery::ftdiPort(std::size_t index) const {
  return withoutThrowing(std::optional<std::string>(), [&]() -> std::optional<std::string> {
    const std::vector<std::string> adapters = platform::ftdiAdapterTerminals(m_roots.sysfs);
    if (index >= adapters.size()) return std::nullopt;
    return portOf(adapters[index]);
  });
}

std::optional<std::string> PortDiscovery::scanAdapters() {
  for (std::size_t index = 0;; ++index) {
    const std::optional<std::string> port = ftdiPort(index);
    if (!port || tryPort(*port)) return port;
  }
}

bool PortDiscovery::tryPort(const std::string& name) {
  m_portName = name;
  return queryIdentification(name, m_identification, &m_portError);
}

}  // namespace k36
