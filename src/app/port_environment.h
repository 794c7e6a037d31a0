// Where the program looks for the machine's serial ports: the system's own
// folders, unless the environment points it at others.
#pragma once

#include "device/port_discovery.h"

namespace k36 {

// K36_SYSFS_ROOT replaces "/sys" and K36_DEV_ROOT replaces "/dev" when set
// and not empty; tests and trials without a stamp lay out trees of their own.
PortRoots portRootsFromEnvironment();

}  // namespace k36
