// The device information query behind the About box.
#include "device/device_info.h"

#include <array>

#include "device/device_query.h"
#include "device/port_discovery.h"
#include "model/string_ids.h"
#include "model/string_table.h"
#include "storage/settings_store.h"

namespace k36 {
namespace {

constexpr std::string_view kUsbConnection = "USB";

}  // namespace

std::optional<DeviceVersions> queryDeviceVersions(const std::string& portName,
                                                  platform::SerialError* error) {
  Identification identification{};
  if (!queryIdentification(portName, identification, error)) return std::nullopt;
  std::array<std::uint8_t, kBootwareReplySize> bootware{};
  if (!queryDevice(portName, kBootwareCommand, bootware.data(), bootware.size(), error)) {
    return std::nullopt;
  }
  DeviceVersions versions;
  versions.firmware = replyText(identification.data(), identification.size(), kFirmwareOffset);
  versions.specialProgram =
      replyText(identification.data(), identification.size(), kSpecialProgramOffset);
  versions.bootware = replyText(bootware.data(), bootware.size(), kBootwareOffset);
  return versions;
}

std::string connectionKind(SettingsStore& settings, const StringTable& strings) {
  std::string usb;
  const bool usbMode = settings.readSetting(kSettingFtdiUsb, usb) == 1 && usb == "1";
  return usbMode ? std::string(kUsbConnection) : strings.text(kStrSerial);
}

DeviceInfo queryDeviceInfo(PortDiscovery& discovery, SettingsStore& settings,
                           const PortChooser& choose, const StringTable& strings) {
  const Resolution resolution = resolvePort(discovery, settings, choose);
  DeviceInfo info;
  info.connection = connectionKind(settings, strings);
  if (resolution != Resolution::Ready) {
    settings.readSetting(kSettingComPort, info.portName);
    return info;
  }
  info.portName = discovery.portName();
  info.versions = queryDeviceVersions(info.portName);
  return info;
}

}  // namespace k36
