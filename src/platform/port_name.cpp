// Port names to device paths.
#include "platform/port_name.h"

#include <algorithm>
#include <cctype>

namespace k36 {
namespace {

// Only the first three characters are matched against this prefix, in any letter case; whatever
// follows is checked separately as the port number.
constexpr std::string_view kComPrefix = "COM";
// Appears only in messages: the range itself comes from the one-to-three-digit, no-leading-zero
// test in comPortPath, which admits exactly 1 to 999.
constexpr int kHighestComPort = 999;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool isAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool hasComPrefix(std::string_view name) {
  if (name.size() < kComPrefix.size()) return false;
  for (std::size_t i = 0; i < kComPrefix.size(); ++i) {
    // Each character is cast to unsigned char before toupper, because a byte above 127 in a plain
    // char could be negative, which toupper does not accept. So "com", "Com" and "COM" all match.
    if (std::toupper(static_cast<unsigned char>(name[i])) != kComPrefix[i]) return false;
  }
  return true;
}

bool allDigits(std::string_view text) {
  // all_of is true on an empty range, so a bare "COM" counts as a COM port here and is then
  // refused by comPortPath.
  return std::all_of(text.begin(), text.end(), isDigit);
}

// "COM" and nothing but digits after it: the form of the old port names.
bool looksLikeComPort(std::string_view name) {
  return hasComPrefix(name) && allDigits(name.substr(kComPrefix.size()));
}

// A name of one directory entry that cannot leave the folder or hide there.
bool isBareDeviceName(std::string_view name) {
  const auto allowed = [](char c) {
    return isAsciiLetter(c) || isDigit(c) || c == '_' || c == '-' || c == '.';
  };
  // Slashes are not allowed and a leading dot is refused, so ".", ".." and hidden names never
  // reach a path under deviceRoot.
  return !name.empty() && name.front() != '.' && std::all_of(name.begin(), name.end(), allowed);
}

PortPath refused(std::string error) {
  return PortPath{{}, std::move(error)};
}

PortPath comPortPath(std::string_view name, std::string_view deviceRoot) {
  const std::string_view digits = name.substr(kComPrefix.size());
  // For example, "COM0", "COM012" and "COM1000" are all refused.
  const bool inRange = !digits.empty() && digits.size() <= 3 && digits.front() != '0';
  if (!inRange) {
    return refused(std::string(name) + " is not a port name: COM ports are numbered COM1 to COM" +
                   std::to_string(kHighestComPort));
  }
  // stoi cannot overflow on at most three digits. The number is shifted down by one: COM1 becomes
  // ttyS0 and COM12 becomes ttyS11.
  const int number = std::stoi(std::string(digits));
  return PortPath{std::string(deviceRoot) + "/ttyS" + std::to_string(number - 1), {}};
}

}  // namespace

PortPath portDevicePath(std::string_view name, std::string_view deviceRoot) {
  if (name.empty()) return refused("No port name given");
  // A zero byte would cut the name short wherever the path is later used as a C string.
  if (name.find('\0') != std::string_view::npos) {
    return refused("A port name cannot hold a zero byte");
  }
  if (name.front() == '/') return PortPath{std::string(name), {}};
  // This test must come before the bare-name test, because "COM5" would also pass isBareDeviceName
  // and would otherwise become "/dev/COM5".
  if (looksLikeComPort(name)) return comPortPath(name, deviceRoot);
  if (isBareDeviceName(name))
    return PortPath{std::string(deviceRoot) + "/" + std::string(name), {}};
  return refused("\"" + std::string(name) +
                 "\" is not a port name: give a device path such as /dev/ttyUSB0, a device name "
                 "such as ttyUSB0, or COM1 to COM" +
                 std::to_string(kHighestComPort));
}

std::string listedPortName(std::string_view deviceRoot, std::string_view listed) {
  // Joins the two without any checks, so "ttyUSB0" becomes "/dev/ttyUSB0".
  return std::string(deviceRoot) + "/" + std::string(listed);
}

}  // namespace k36
