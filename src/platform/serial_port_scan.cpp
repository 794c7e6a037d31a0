// The sysfs scan behind the port lists. sysfs attributes are one short line
// each; anything that cannot be read counts as absent.
#include "platform/serial_port_scan.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace k36::platform {
namespace {

namespace fs = std::filesystem;

// Compared as whole strings with the idVendor attribute and with the last component of the
// resolved driver link.
constexpr std::string_view kFtdiVendor = "0403";
constexpr std::string_view kFtdiDriver = "ftdi_sio";
// The kernel's PORT_UNKNOWN: an 8250 slot without a UART behind it.
constexpr std::string_view kNoUart = "0";

// The cast keeps a negative char from reaching std::isdigit, where it would be undefined.
bool isDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The first line of a sysfs attribute, without its line end.
bool readAttribute(const fs::path& file, std::string& value) {
  // A missing or unreadable file leaves the stream failed, so getline returns false.
  std::ifstream in(file);
  return static_cast<bool>(std::getline(in, value));
}

fs::path terminalFolder(std::string_view sysfsRoot) {
  return fs::path(std::string(sysfsRoot)) / "class" / "tty";
}

bool hasDevice(const fs::path& terminal) {
  std::error_code error;
  // This uses the error_code form, so an entry that cannot be checked counts as having no device
  // instead of throwing.
  return fs::exists(terminal / "device", error);
}

bool isEmptyUartSlot(const fs::path& terminal) {
  std::string type;
  return readAttribute(terminal / "type", type) && type == kNoUart;
}

// True when root is a proper prefix of folder, compared component by component. /sys/a is below
// /sys, but /sysx and /sys itself are not, which ends the walk up at the root.
bool isBelow(const fs::path& folder, const fs::path& root) {
  const auto [rootEnd, folderAt] =
      std::mismatch(root.begin(), root.end(), folder.begin(), folder.end());
  return rootEnd == root.end() && folderAt != folder.end();
}

bool drivenByFtdi(const fs::path& device) {
  std::error_code error;
  // canonical follows the driver link, whose last component names the driver.
  const fs::path driver = fs::canonical(device / "driver", error);
  return !error && driver.filename() == kFtdiDriver;
}

// Walks up from the terminal's device to the first folder with a vendor id:
// the USB device the terminal belongs to.
bool onFtdiVendorDevice(const fs::path& device, const fs::path& root) {
  // The first folder with an idVendor decides; folders without one are passed over.
  for (fs::path folder = device; isBelow(folder, root); folder = folder.parent_path()) {
    std::string vendor;
    if (readAttribute(folder / "idVendor", vendor)) return vendor == kFtdiVendor;
  }
  return false;
}

bool onFtdiAdapter(const fs::path& terminal, const fs::path& root) {
  std::error_code error;
  // Resolved so that the walk goes up the real device tree under root rather than up class/tty.
  const fs::path device = fs::canonical(terminal / "device", error);
  if (error) return false;
  return drivenByFtdi(device) || onFtdiVendorDevice(device, root);
}

}  // namespace

// Where both sides hold a digit, the whole runs are compared. For ttyS2 against ttyS10 the runs
// are 2 and 10, of lengths 1 and 2 once leading zeros are stripped, so ttyS2 comes first.
bool naturalLess(std::string_view left, std::string_view right) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < left.size() && j < right.size()) {
    if (isDigit(left[i]) && isDigit(right[j])) {
      const std::size_t leftStart = i;
      const std::size_t rightStart = j;
      while (i < left.size() && isDigit(left[i])) ++i;
      while (j < right.size() && isDigit(right[j])) ++j;
      std::string_view a = left.substr(leftStart, i - leftStart);
      std::string_view b = right.substr(rightStart, j - rightStart);
      // min turns an all-zero run's npos into its size, so 000 becomes empty, just like 0.
      a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
      b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
      if (a.size() != b.size()) return a.size() < b.size();
      if (a != b) return a < b;
    } else {
      if (left[i] != right[j]) return left[i] < right[j];
      ++i;
      ++j;
    }
  }
  // When all compared parts are equal, the side with less left over comes first. So ttyS precedes
  // ttyS0, and 07 and 7 are equal either way.
  return left.size() - i < right.size() - j;
}

std::vector<std::string> hardwareTerminals(std::string_view sysfsRoot) {
  std::vector<std::string> names;
  std::error_code error;
  fs::directory_iterator entries(terminalFolder(sysfsRoot), error);
  // An error from the constructor or from increment ends the loop, keeping what was gathered so
  // far.
  for (const fs::directory_iterator end; !error && entries != end; entries.increment(error)) {
    const fs::path& terminal = entries->path();
    if (hasDevice(terminal) && !isEmptyUartSlot(terminal)) {
      names.push_back(terminal.filename().string());
    }
  }
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return naturalLess(a, b); });
  return names;
}

std::vector<std::string> ftdiAdapterTerminals(std::string_view sysfsRoot) {
  std::error_code error;
  // Made canonical so that isBelow can compare it with canonical device paths; a root that cannot
  // be resolved gives an empty list.
  const fs::path root = fs::canonical(fs::path(std::string(sysfsRoot)), error);
  if (error) return {};
  std::vector<std::string> adapters;
  for (const std::string& name : hardwareTerminals(sysfsRoot)) {
    if (onFtdiAdapter(terminalFolder(sysfsRoot) / name, root)) adapters.push_back(name);
  }
  return adapters;
}

}  // namespace k36::platform
