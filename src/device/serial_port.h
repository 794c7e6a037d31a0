// The serial port of the device link and its five operations: probe a port,
// open it, write, read, close. Every exchange opens the port, talks and
// closes it again.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/serial_line.h"
#include "platform/serial_timeouts.h"

namespace k36 {

enum class FlowMode : int { XonXoff = 0, None = 3 };

// Reads wait readTimeout(length), writes take at most writeTimeout(length).
using platform::readTimeout;
using platform::writeTimeout;

// Closed when constructed, closed again when destroyed. While open it holds
// the device for exclusive use. lastError() keeps why the last operation
// failed or came up short, and is None after a success.
class SerialPort {
 public:
  bool isOpen() const { return m_line.isOpen(); }
  const platform::SerialError& lastError() const { return m_lastError; }

 private:
  friend int openPort(SerialPort& port, const std::string& name, FlowMode mode);
  friend int writeBytes(SerialPort& port, const std::uint8_t* data, std::size_t length);
  friend std::size_t readBytes(SerialPort& port, std::uint8_t* buffer, std::size_t length);
  friend int closePort(SerialPort& port);
  friend int outputHeld(SerialPort& port);

  platform::SerialLine m_line;
  platform::SerialError m_lastError;
};

// 1 when the port exists and could be opened for exclusive use now, else 0;
// error, when given, receives the reason.
int probePort(const std::string& name, platform::SerialError* error = nullptr);

// 1 when the port is open and configured: 9600 8N1, raw, with the flow
// control of mode; else 0 and the port closed. An open port is closed first.
int openPort(SerialPort& port, const std::string& name, FlowMode mode);

// 1 when all length bytes have left the port within writeTimeout(length).
int writeBytes(SerialPort& port, const std::uint8_t* data, std::size_t length);

// The count of bytes that arrived within readTimeout(length), at most
// length; 0 when the port failed or is not open.
std::size_t readBytes(SerialPort& port, std::uint8_t* buffer, std::size_t length);

// How long outputHeld gives an open port to take output.
inline constexpr std::chrono::milliseconds kOutputHeldCheck{50};

// 1 when the port does not take output within kOutputHeldCheck, as when the
// device has sent Xoff (or the port is closed or gone); else 0.
int outputHeld(SerialPort& port);

// Closes the port if it is open; always 1.
int closePort(SerialPort& port);

}  // namespace k36
