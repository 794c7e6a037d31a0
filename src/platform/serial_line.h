// One serial line held for exclusive use: the open terminal device, its
// settings and its lock. Each failure leaves its reason in error().
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/serial_error.h"
#include "platform/serial_io.h"
#include "platform/serial_termios.h"
#ifdef _WIN32
#include "platform/unique_handle.h"
#else
#include "platform/unique_fd.h"
#endif

namespace k36::platform {

// Exclusive in two ways, because each misses a case: TIOCEXCL refuses a
// second open of the terminal by anyone but root, and an flock on the
// descriptor refuses a second user that takes the lock too, root included.
// (On Windows a COM port opened without sharing is exclusive by itself.)
// The exclusive mode is given up before the descriptor is closed: a pseudo
// terminal whose other side stays open would otherwise keep it.
// What a refused open means, from the system's error: errno here, a
// GetLastError() code on Windows.
SerialErrorKind openFailureKind(long systemError);

class SerialLine {
 public:
  SerialLine() = default;
  ~SerialLine();
  SerialLine(const SerialLine&) = delete;
  SerialLine& operator=(const SerialLine&) = delete;

  // Whether path is a terminal that can be opened and locked now; it is let
  // go at once. error holds the reason when it cannot.
  static bool probe(const std::string& path, SerialError& error);

  // Opens path (closing what was open), locks it and applies the settings.
  bool open(const std::string& path, SerialFlow flow);
  // The count of bytes that arrived by the deadline; 0 when the line failed.
  std::size_t read(std::uint8_t* buffer, std::size_t length, SerialClock::time_point deadline);
  // True when every byte has left the output queue by the deadline.
  bool write(const std::uint8_t* data, std::size_t length, SerialClock::time_point deadline);
  // True when the line does not take output by the deadline: held by the
  // device's Xoff, or gone.
  bool outputHeld(SerialClock::time_point deadline);
  void close();

  bool isOpen() const { return m_fd.valid(); }
  // Why the last operation failed or came up short; None after a success.
  const SerialError& error() const { return m_error; }

 private:
#ifdef _WIN32
  UniqueHandle m_fd;  // the COM port, opened without sharing
#else
  UniqueFd m_fd;
#endif
  std::string m_path;
  SerialError m_error;
};

}  // namespace k36::platform
