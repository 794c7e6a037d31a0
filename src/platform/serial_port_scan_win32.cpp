// The port lists of Windows: the serial-port map of the registry, and the
// present ports whose hardware id names vendor 0403, through SetupAPI.
#include <windows.h>
// SetupAPI needs windows.h first.
#include <devguid.h>
#include <setupapi.h>

#include <algorithm>
#include <cwctype>

#include "platform/serial_port_scan.h"
#include "platform/win32_text.h"

namespace k36::platform {
namespace {

constexpr const wchar_t* kSerialMap = L"HARDWARE\\DEVICEMAP\\SERIALCOMM";
constexpr const wchar_t* kFtdiVendor = L"VID_0403";
// Port names are short ("COM123"); anything longer is no port of ours.
constexpr DWORD kMaxNameChars = 16;
constexpr DWORD kMaxValueNameChars = 256;
constexpr DWORD kMaxHardwareIdBytes = 4096;

std::vector<std::string> serialMapPorts() {
  HKEY key = nullptr;
  if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, kSerialMap, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
    return {};
  std::vector<std::string> ports;
  for (DWORD index = 0;; ++index) {
    wchar_t valueName[kMaxValueNameChars];
    DWORD nameLength = kMaxValueNameChars;
    wchar_t data[kMaxNameChars + 1] = {};
    DWORD dataBytes = kMaxNameChars * sizeof(wchar_t);
    DWORD type = 0;
    const LONG result = ::RegEnumValueW(key, index, valueName, &nameLength, nullptr, &type,
                                        reinterpret_cast<BYTE*>(data), &dataBytes);
    if (result == ERROR_NO_MORE_ITEMS) break;
    if (result != ERROR_SUCCESS || type != REG_SZ) continue;
    const std::string name = narrowUtf8(data);
    if (!name.empty()) ports.push_back(name);
  }
  ::RegCloseKey(key);
  return ports;
}

bool hasFtdiVendor(HDEVINFO devices, SP_DEVINFO_DATA& device) {
  wchar_t ids[kMaxHardwareIdBytes / sizeof(wchar_t)] = {};
  if (!::SetupDiGetDeviceRegistryPropertyW(devices, &device, SPDRP_HARDWAREID, nullptr,
                                           reinterpret_cast<BYTE*>(ids),
                                           sizeof ids - 2 * sizeof(wchar_t), nullptr))
    return false;
  // A list of ids, each ending with a zero, compared without regard to case.
  for (const wchar_t* id = ids; *id != L'\0'; id += wcslen(id) + 1) {
    std::wstring upper(id);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
    if (upper.find(kFtdiVendor) != std::wstring::npos) return true;
  }
  return false;
}

std::string portNameOf(HDEVINFO devices, SP_DEVINFO_DATA& device) {
  HKEY key =
      ::SetupDiOpenDevRegKey(devices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_QUERY_VALUE);
  if (key == INVALID_HANDLE_VALUE) return {};
  wchar_t name[kMaxNameChars + 1] = {};
  DWORD bytes = kMaxNameChars * sizeof(wchar_t);
  DWORD type = 0;
  const LONG result =
      ::RegQueryValueExW(key, L"PortName", nullptr, &type, reinterpret_cast<BYTE*>(name), &bytes);
  ::RegCloseKey(key);
  return result == ERROR_SUCCESS && type == REG_SZ ? narrowUtf8(name) : std::string();
}

std::vector<std::string> ftdiPorts() {
  const HDEVINFO devices =
      ::SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
  if (devices == INVALID_HANDLE_VALUE) return {};
  std::vector<std::string> ports;
  SP_DEVINFO_DATA device{};
  device.cbSize = sizeof device;
  for (DWORD index = 0; ::SetupDiEnumDeviceInfo(devices, index, &device); ++index) {
    if (!hasFtdiVendor(devices, device)) continue;
    const std::string name = portNameOf(devices, device);
    if (!name.empty()) ports.push_back(name);
  }
  ::SetupDiDestroyDeviceInfoList(devices);
  return ports;
}

}  // namespace

// The sysfs root means nothing on Windows; both lists come from the system.
std::vector<std::string> hardwareTerminals(std::string_view) {
  return serialMapPorts();
}

std::vector<std::string> ftdiAdapterTerminals(std::string_view) {
  return ftdiPorts();
}

}  // namespace k36::platform
