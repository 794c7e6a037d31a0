// The port resolution and the port settings command, over the two settings
// "FTDI USB" and "Com Port".
#include "device/port_resolution.h"

#include "device/port_discovery.h"
#include "shared/no_throw.h"
#include "storage/settings_store.h"

namespace k36 {
namespace {

// The texts written to "FTDI USB"; adapterModeOn treats only "1" as on, so any other stored text
// counts as off.
constexpr std::string_view kOn = "1";
constexpr std::string_view kOff = "0";

// A snapshot of the two settings, taken once per call, so writes made later in the same resolution
// do not change the branches already chosen.
struct StoredPort {
  bool usbMode = false;
  bool portRead = false;
  std::string port;
};

StoredPort readStoredPort(SettingsStore& settings) {
  StoredPort stored;
  stored.usbMode = adapterModeOn(settings);
  // A result of 1 from readSetting means the setting was found; otherwise portRead stays false and
  // port stays empty.
  stored.portRead = settings.readSetting(kSettingComPort, stored.port) == 1;
  return stored;
}

// On success, adapter mode is switched on and the answering adapter's port is stored. When no
// adapter answers, nothing is written.
Resolution resolveThroughAdapters(PortDiscovery& discovery, SettingsStore& settings) {
  const std::optional<std::string> port = discovery.scanAdapters();
  if (!port) return Resolution::Failed;
  settings.writeSetting(kOn, kSettingFtdiUsb);
  settings.writeSetting(*port, kSettingComPort);
  return Resolution::Ready;
}

Resolution resolveThroughChoice(PortDiscovery& discovery, SettingsStore& settings,
                                const StoredPort& stored, const std::string& choice) {
  if (choice == kUsbSelection) return resolveThroughAdapters(discovery, settings);
  // Leaving adapter mode is recorded even when the chosen port then fails.
  if (!stored.portRead && stored.usbMode) settings.writeSetting(kOff, kSettingFtdiUsb);
  if (!discovery.tryPort(choice)) return Resolution::Failed;
  // This is written again on success so that adapter mode always ends off after a port was chosen
  // by hand, whatever the stored state was.
  settings.writeSetting(kOff, kSettingFtdiUsb);
  settings.writeSetting(choice, kSettingComPort);
  return Resolution::Ready;
}

Resolution resolveInOrder(PortDiscovery& discovery, SettingsStore& settings,
                          const PortChooser& choose) {
  const StoredPort stored = readStoredPort(settings);
  discovery.listSerialPorts();

  // The stored port is tried first, even in adapter mode. A successful tryPort leaves its name and
  // identification in the discovery.
  if (stored.portRead && discovery.tryPort(stored.port)) return Resolution::Ready;
  if (stored.usbMode) {
    if (const std::optional<std::string> port = discovery.scanAdapters()) {
      // In adapter mode only the port is rewritten, because "FTDI USB" already holds "1".
      settings.writeSetting(*port, kSettingComPort);
      return Resolution::Ready;
    }
  }
  // When neither setting applies, no tryPort ran in this call, so portName() is whatever an
  // earlier tryPort on this discovery left, possibly empty.
  const std::string initial = stored.usbMode    ? std::string(kUsbSelection)
                              : stored.portRead ? stored.port
                                                : discovery.portName();
  const std::optional<std::string> choice =
      choose ? choose(discovery.offeredPorts(), initial) : std::nullopt;
  if (!choice) return Resolution::Cancelled;
  return resolveThroughChoice(discovery, settings, stored, *choice);
}

}  // namespace

bool adapterModeOn(SettingsStore& settings) {
  std::string usb;
  return settings.readSetting(kSettingFtdiUsb, usb) == 1 && usb == kOn;
}

Resolution resolvePort(PortDiscovery& discovery, SettingsStore& settings,
                       const PortChooser& choose) {
  // Any exception from the resolution becomes Failed instead of leaving this function.
  return withoutThrowing(Resolution::Failed,
                         [&] { return resolveInOrder(discovery, settings, choose); });
}

std::string initialPortSelection(SettingsStore& settings) {
  const StoredPort stored = readStoredPort(settings);
  // For example, "FTDI USB" set to "1" with "COM3" stored gives "USB", and so does adapter mode
  // off with no stored port.
  return stored.portRead && !stored.usbMode ? stored.port : std::string(kUsbSelection);
}

std::optional<std::string> portSettingsCommand(PortDiscovery& discovery, SettingsStore& settings,
                                               const PortChooser& choose) {
  discovery.listSerialPorts();
  const std::string initial = initialPortSelection(settings);
  const std::optional<std::string> choice =
      choose ? choose(discovery.offeredPorts(), initial) : std::nullopt;
  if (!choice) return std::nullopt;
  if (*choice == kUsbSelection) {
    // Choosing USB leaves "Com Port" as it was.
    settings.writeSetting(kOn, kSettingFtdiUsb);
  } else {
    settings.writeSetting(kOff, kSettingFtdiUsb);
    settings.writeSetting(*choice, kSettingComPort);
  }
  return choice;
}

}  // namespace k36
