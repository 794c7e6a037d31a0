// Opening, locking and closing a serial line, and the texts of its failures.
#include "platform/serial_line.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace k36::platform {
namespace {

std::string openFailureText(const std::string& path, int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "Permission denied on " + path +
             ": add your user to the dialout group (sudo usermod -aG dialout $USER) and log in "
             "again";
    case ENOENT:
    case ENODEV:
    case ENXIO:
      return path + " does not exist";
    case EBUSY:
    case EWOULDBLOCK:
      return path + " is in use by another program";
    default:
      return "Cannot open " + path + ": " + std::strerror(error);
  }
}

std::string ioFailureText(const std::string& path, const SerialIoResult& result, std::size_t length,
                          const char* direction) {
  switch (result.status) {
    case SerialIoStatus::Complete:
      return {};
    case SerialIoStatus::TimedOut:
      return std::string("Time-out ") + direction + " " + path + ": " +
             std::to_string(result.count) + " of " + std::to_string(length) + " bytes";
    case SerialIoStatus::HungUp:
      return path + " has gone away (unplugged, or closed on the other side)";
    case SerialIoStatus::Failed:
      break;
  }
  return std::string("Error ") + direction + " " + path + ": " + std::strerror(result.error);
}

// Opens path for reading and writing, locks it and makes sure it is a
// terminal. O_NONBLOCK keeps the open from waiting for a modem's carrier.
bool openLockedTerminal(const std::string& path, UniqueFd& fd, std::string& error) {
  UniqueFd candidate(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (!candidate.valid()) {
    error = openFailureText(path, errno);
    return false;
  }
  if (::flock(candidate.get(), LOCK_EX | LOCK_NB) != 0) {
    error = openFailureText(path, errno);
    return false;
  }
  if (!::isatty(candidate.get())) {
    error = path + " is not a serial port";
    return false;
  }
  fd = std::move(candidate);
  return true;
}

}  // namespace

SerialLine::~SerialLine() {
  close();
}

bool SerialLine::probe(const std::string& path, std::string& error) {
  UniqueFd fd;
  return openLockedTerminal(path, fd, error);
}

bool SerialLine::open(const std::string& path, SerialFlow flow) {
  close();
  m_error.clear();
  m_path = path;
  if (!openLockedTerminal(path, m_fd, m_error)) return false;
  if (::ioctl(m_fd.get(), TIOCEXCL) != 0 || !configureSerialLine(m_fd.get(), flow)) {
    m_error = "Cannot configure " + path + ": " + std::strerror(errno);
    close();
    return false;
  }
  raiseModemLines(m_fd.get());
  return true;
}

std::size_t SerialLine::read(std::uint8_t* buffer, std::size_t length,
                             SerialClock::time_point deadline) {
  if (!isOpen()) {
    m_error = "The port is not open";
    return 0;
  }
  const SerialIoResult result = readWithin(m_fd.get(), buffer, length, deadline);
  m_error = ioFailureText(m_path, result, length, "reading from");
  const bool lineFailed =
      result.status == SerialIoStatus::HungUp || result.status == SerialIoStatus::Failed;
  return lineFailed ? 0 : result.count;
}

bool SerialLine::write(const std::uint8_t* data, std::size_t length,
                       SerialClock::time_point deadline) {
  if (!isOpen()) {
    m_error = "The port is not open";
    return false;
  }
  const SerialIoResult result = writeWithin(m_fd.get(), data, length, deadline);
  m_error = ioFailureText(m_path, result, length, "writing to");
  return result.status == SerialIoStatus::Complete;
}

bool SerialLine::outputHeld(SerialClock::time_point deadline) {
  if (!isOpen()) {
    m_error = "The port is not open";
    return true;
  }
  const bool held = !becomesWritable(m_fd.get(), deadline);
  m_error = held ? "Output to " + m_path + " is held by the device (Xoff)" : std::string();
  return held;
}

void SerialLine::close() {
  if (!isOpen()) return;
  static_cast<void>(::ioctl(m_fd.get(), TIOCNXCL));
  m_fd.reset();
}

}  // namespace k36::platform
