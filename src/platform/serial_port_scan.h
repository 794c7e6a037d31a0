// Which serial ports this machine has: the terminals that stand for hardware,
// and among them those on FTDI USB-serial adapters. Read from sysfs; on
// Windows from the registry's serial-port map (in its order) and from the
// present ports whose hardware id holds VID_0403, and the root is ignored.
// What cannot be read counts as absent; only running out of memory throws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace k36::platform {

inline constexpr std::string_view kSysfsRoot = "/sys";

// Names ("ttyS0", "ttyUSB1") of the terminals under <sysfsRoot>/class/tty
// that have a device behind them, in name order with numbers compared as
// numbers (ttyS2 before ttyS10). Virtual terminals have no device link;
// 8250 UART slots the kernel found empty (type 0) are left out too, since
// every PC lists dozens of them. Empty when the folder cannot be read.
std::vector<std::string> hardwareTerminals(std::string_view sysfsRoot = kSysfsRoot);

// Those of hardwareTerminals on an FTDI adapter: the first USB device above
// the terminal has vendor id 0403, or its driver is ftdi_sio. Same order.
std::vector<std::string> ftdiAdapterTerminals(std::string_view sysfsRoot = kSysfsRoot);

// Name order with runs of digits compared by value.
bool naturalLess(std::string_view left, std::string_view right);

}  // namespace k36::platform
