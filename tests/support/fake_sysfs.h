// A sysfs tree and a /dev folder of a test's own: terminals on the platform
// bus, on USB adapters and virtual ones, with device nodes that can point at
// pseudo-terminals served by the simulated stamp.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace k36::test {

class FakeSysfs {
 public:
  // Lays the tree out below folder ("<folder>/sys" and "<folder>/dev").
  explicit FakeSysfs(const std::string& folder) : sysfs(folder + "/sys"), dev(folder + "/dev") {
    std::filesystem::create_directories(sysfs + "/class/tty");
    std::filesystem::create_directories(dev);
  }

  // A terminal without a device behind it, as the kernel's virtual ones.
  void addVirtualTerminal(const std::string& name) {
    std::filesystem::create_directories(terminal(name));
  }

  // A UART on the platform bus; type 0 is the kernel's "no UART in this slot".
  void addPlatformTerminal(const std::string& name, const std::string& uartType = "4") {
    const std::string device = sysfs + "/devices/platform/serial8250/tty/" + name;
    std::filesystem::create_directories(device);
    linkDevice(name, device);
    write(terminal(name) + "/type", uartType);
  }

  // A terminal on interface 1.0 of USB device usbDevice ("1-2") with the
  // given vendor id, bound to driver.
  void addUsbTerminal(const std::string& name, const std::string& usbDevice,
                      const std::string& vendor, const std::string& driver) {
    const std::string usb = sysfs + "/devices/pci0000:00/usb1/" + usbDevice;
    const std::string interface = usb + "/" + usbDevice + ":1.0";
    const std::string device = interface + "/" + name;
    std::filesystem::create_directories(device);
    write(usb + "/idVendor", vendor);
    const std::string driverFolder = sysfs + "/bus/usb-serial/drivers/" + driver;
    std::filesystem::create_directories(driverFolder);
    std::filesystem::create_symlink(driverFolder, device + "/driver");
    linkDevice(name, device);
  }

  // Makes <dev>/name lead to target, for example a pseudo-terminal.
  void addDeviceNode(const std::string& name, const std::string& target) {
    std::filesystem::create_symlink(target, dev + "/" + name);
  }

  std::string port(const std::string& name) const { return dev + "/" + name; }

  std::string sysfs;
  std::string dev;

 private:
  std::string terminal(const std::string& name) const { return sysfs + "/class/tty/" + name; }

  void linkDevice(const std::string& name, const std::string& device) {
    std::filesystem::create_directories(terminal(name));
    std::filesystem::create_symlink(device, terminal(name) + "/device");
  }

  static void write(const std::string& path, const std::string& value) {
    std::ofstream(path) << value << '\n';
  }
};

}  // namespace k36::test
