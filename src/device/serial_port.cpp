// Port names, time-outs and results of the serial port on top of the
// platform's serial line.
#include "device/serial_port.h"

#include "platform/port_name.h"

namespace k36 {
namespace {

// Only XonXoff selects software flow control; None gives no flow control.
platform::SerialFlow flowOf(FlowMode mode) {
  return mode == FlowMode::XonXoff ? platform::SerialFlow::XonXoff : platform::SerialFlow::None;
}

// Each call turns a relative time-out into an absolute deadline, measured from the moment of the
// call.
platform::SerialClock::time_point after(std::chrono::milliseconds timeout) {
  return platform::SerialClock::now() + timeout;
}

platform::SerialError badName(const std::string& name) {
  return {platform::SerialErrorKind::BadName, 0, name};
}

}  // namespace

int probePort(const std::string& name, platform::SerialError* error) {
  const PortPath port = portDevicePath(name);
  // reason starts as BadName because that is what is reported when the name does not resolve, in
  // which case probe is never called.
  platform::SerialError reason = badName(name);
  const bool usable = port.valid() && platform::SerialLine::probe(port.path, reason);
  // On success the error is reset to None, so the caller never sees a stale reason.
  if (error) *error = usable ? platform::SerialError{} : reason;
  return usable ? 1 : 0;
}

int openPort(SerialPort& port, const std::string& name, FlowMode mode) {
  // The port is closed first, so that a failed open leaves it closed rather than still attached to
  // the previous device.
  port.m_line.close();
  const PortPath path = portDevicePath(name);
  if (!path.valid()) {
    // A name that cannot be resolved fails before the line is touched, so the line's own error is
    // not consulted.
    port.m_lastError = badName(name);
    return 0;
  }
  const bool opened = port.m_line.open(path.path, flowOf(mode));
  port.m_lastError = port.m_line.error();
  return opened ? 1 : 0;
}

int writeBytes(SerialPort& port, const std::uint8_t* data, std::size_t length) {
  // The deadline grows with length, so a 300-byte piece gets more time than a 2-byte one.
  const bool written = port.m_line.write(data, length, after(writeTimeout(length)));
  port.m_lastError = port.m_line.error();
  return written ? 1 : 0;
}

std::size_t readBytes(SerialPort& port, std::uint8_t* buffer, std::size_t length) {
  const std::size_t count = port.m_line.read(buffer, length, after(readTimeout(length)));
  port.m_lastError = port.m_line.error();
  return count;
}

int outputHeld(SerialPort& port) {
  const bool held = port.m_line.outputHeld(after(kOutputHeldCheck));
  port.m_lastError = port.m_line.error();
  return held ? 1 : 0;
}

int closePort(SerialPort& port) {
  // This returns 1 even when the port was already closed.
  port.m_line.close();
  return 1;
}

}  // namespace k36
