// The English words for each kind of serial failure; the system's own text
// is added where the kind alone does not say enough.
#include "device/serial_error_text.h"

#include <cstring>

namespace k36 {
namespace {

using platform::SerialErrorKind;

// On Windows only the code number is shown; elsewhere strerror turns the errno-style code into
// text, narrowed to int because strerror takes an int.
std::string systemText(long systemError) {
#ifdef _WIN32
  return "system error " + std::to_string(systemError);
#else
  return std::strerror(static_cast<int>(systemError));
#endif
}

}  // namespace

// Every kind becomes one sentence that names the port. Only the open, configure, read and write
// failures append the system's text, since for them the kind alone does not say what went wrong.
std::string serialErrorText(const platform::SerialError& error) {
  const std::string& port = error.port;
  switch (error.kind) {
    case SerialErrorKind::None:
      return {};
    case SerialErrorKind::BadName:
      return "\"" + port + "\" is not a port name";
    case SerialErrorKind::NotFound:
      return port + " does not exist";
    case SerialErrorKind::AccessDenied:
      return "Permission denied on " + port +
             ": add your user to the dialout group (sudo usermod -aG dialout $USER) and log in "
             "again";
    case SerialErrorKind::InUse:
      return port + " is in use by another program";
    case SerialErrorKind::NotATerminal:
      return port + " is not a serial port";
    case SerialErrorKind::OpenFailed:
      return "Cannot open " + port + ": " + systemText(error.systemError);
    case SerialErrorKind::ConfigureFailed:
      return "Cannot configure " + port + ": " + systemText(error.systemError);
    case SerialErrorKind::ReadTimedOut:
      return "Time-out reading from " + port;
    case SerialErrorKind::WriteTimedOut:
      return "Time-out writing to " + port;
    case SerialErrorKind::ReadFailed:
      return "Error reading from " + port + ": " + systemText(error.systemError);
    case SerialErrorKind::WriteFailed:
      return "Error writing to " + port + ": " + systemText(error.systemError);
    case SerialErrorKind::HungUp:
      // This single text stands for both causes, because the kind does not tell them apart.
      return port + " has gone away (unplugged, or closed on the other side)";
    case SerialErrorKind::OutputHeld:
      return "Output to " + port + " is held by the device (Xoff)";
    case SerialErrorKind::NotOpen:
      // This is the only failure text that does not name the port.
      return "The port is not open";
  }
  // This is reached only for a value outside the listed kinds, which then reads as empty, like
  // None.
  return {};
}

}  // namespace k36
