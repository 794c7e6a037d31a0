// Port names to the device paths of Windows COM ports.
#include <string>

#include "platform/port_name.h"

namespace k36 {
namespace {

constexpr std::string_view kComPrefix = "COM";
constexpr std::string_view kDevicePrefix = "\\\\.\\";
constexpr std::size_t kMaxDigits = 3;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool hasComPrefix(std::string_view name) {
  if (name.size() < kComPrefix.size()) return false;
  for (std::size_t i = 0; i < kComPrefix.size(); ++i) {
    const char c = name[i];
    // Uppercases only ASCII a to z, by arithmetic, so the result does not depend on the locale.
    if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != kComPrefix[i])
      return false;
  }
  return true;
}

// One to three digits without a leading zero: COM1 to COM999.
bool isComNumber(std::string_view digits) {
  // Refuses "COM", "COM0", "COM07" and "COM1000".
  if (digits.empty() || digits.size() > kMaxDigits || digits.front() == '0') return false;
  for (char c : digits)
    if (!isDigit(c)) return false;
  return true;
}

}  // namespace

// deviceRoot is left unnamed because Windows paths do not use it.
PortPath portDevicePath(std::string_view name, std::string_view) {
  if (name.empty()) return PortPath{{}, "No port name given"};
  if (!hasComPrefix(name) || !isComNumber(name.substr(kComPrefix.size()))) {
    return PortPath{{}, "\"" + std::string(name) + "\" is not a port name: give COM1 to COM999"};
  }
  // Rebuilds the prefix in capitals, so "com3" becomes "\\.\COM3". The "\\.\" device form also
  // reaches COM10 and above.
  return PortPath{std::string(kDevicePrefix) + "COM" + std::string(name.substr(kComPrefix.size())),
                  {}};
}

std::string listedPortName(std::string_view, std::string_view listed) {
  // The listed name is already a COM name and is returned unchanged.
  return std::string(listed);
}

}  // namespace k36
