// The device information query behind the About box.
#include "device/device_info.h"

#include <array>

#include "device/device_query.h"
#include "device/port_discovery.h"
#include "storage/settings_store.h"

namespace k36 {
std::optional<DeviceVersions> queryDeviceVersions(const std::string& portName,
                                                  platform::SerialError* error) {
  // The bootware query is made only after the identification succeeds, each on a port it opens
  // itself.
  Identification identification{};
  if (!queryIdentification(portName, identification, error)) return std::nullopt;
  std::array<std::uint8_t, kBootwareReplySize> bootware{};
  if (!queryDevice(portName, kBootwareCommand, bootware.data(), bootware.size(), error)) {
    return std::nullopt;
  }
  DeviceVersions versions;
  // Firmware and special program come from the same identification reply, read at different
  // offsets.
  versions.firmware = replyText(identification.data(), identification.size(), kFirmwareOffset);
  versions.specialProgram =
      replyText(identification.data(), identification.size(), kSpecialProgramOffset);
  versions.bootware = replyText(bootware.data(), bootware.size(), kBootwareOffset);
  return versions;
}

DeviceInfo queryDeviceInfo(PortDiscovery& discovery, SettingsStore& settings,
                           const PortChooser& choose) {
  const Resolution resolution = resolvePort(discovery, settings, choose);
  DeviceInfo info;
  // This is read after resolvePort, since the resolution may rewrite the port settings.
  info.usbConnection = adapterModeOn(settings);
  // No query is made unless the port resolved as Ready, so versions stay empty and the box shows
  // the failure.
  if (resolution != Resolution::Ready) {
    settings.readSetting(kSettingComPort, info.portName);
    return info;
  }
  info.portName = discovery.portName();
  // No error pointer is passed, so the reason for a failed query is not kept.
  info.versions = queryDeviceVersions(info.portName);
  return info;
}

}  // namespace k36
