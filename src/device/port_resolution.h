// Which port to use, from the stored port settings: the stored port, the
// USB-serial adapters, and at last the user's choice in the port dialog; and
// the "&Port Einstellungen" command that sets the port by hand.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace k36 {

class PortDiscovery;
class SettingsStore;

// The port dialog's first entry, standing for "any USB-serial adapter".
inline constexpr std::string_view kUsbSelection = "USB";

// Shows the port dialog: "USB" and then the offered ports, the entry that
// begins with initialSelection preselected. The chosen text, or nothing when
// the user cancelled.
using PortChooser = std::function<std::optional<std::string>(
    const std::vector<std::string>& offeredPorts, const std::string& initialSelection)>;

enum class Resolution { Ready, Cancelled, Failed };

// Whether the "FTDI USB" setting puts the program in adapter mode ("1").
bool adapterModeOn(SettingsStore& settings);

// Finds a port on which the stamp answers and records in the settings how it
// was reached. On Ready the discovery's portName() and identification() are
// those of the answering port. The dialog is shown only when neither the
// stored port nor (in USB mode) an adapter answers.
Resolution resolvePort(PortDiscovery& discovery, SettingsStore& settings,
                       const PortChooser& choose);

// The selection the command's dialog opens with: the stored port unless the
// adapter mode is on or no port is stored, then "USB".
std::string initialPortSelection(SettingsStore& settings);

// The "&Port Einstellungen" command: lists the ports, shows the dialog and
// on OK stores the choice ("USB": adapter mode on, the stored port kept;
// a port: adapter mode off and that port). The choice, or nothing on Cancel.
std::optional<std::string> portSettingsCommand(PortDiscovery& discovery, SettingsStore& settings,
                                               const PortChooser& choose);

}  // namespace k36
