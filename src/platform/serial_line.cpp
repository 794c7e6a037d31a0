// Opening, locking and closing a serial line, and the reasons of its failures.
#include "platform/serial_line.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

namespace k36::platform {
namespace {

// The errno stays beside the kind, so the words shown later can name it.
SerialError openFailure(const std::string& path, int error) {
  return SerialError{openFailureKind(error), error, path};
}

// reading picks the read or the write variant of TimedOut and Failed. Only Failed carries an
// errno, and Complete gives None.
SerialError ioFailure(const std::string& path, const SerialIoResult& result, bool reading) {
  switch (result.status) {
    case SerialIoStatus::Complete:
      return {};
    case SerialIoStatus::TimedOut:
      return {reading ? SerialErrorKind::ReadTimedOut : SerialErrorKind::WriteTimedOut, 0, path};
    case SerialIoStatus::HungUp:
      return {SerialErrorKind::HungUp, 0, path};
    case SerialIoStatus::Failed:
      break;
  }
  return {reading ? SerialErrorKind::ReadFailed : SerialErrorKind::WriteFailed, result.error, path};
}

// Opens path for reading and writing, locks it and makes sure it is a
// terminal. O_NONBLOCK keeps the open from waiting for a modem's carrier.
bool openLockedTerminal(const std::string& path, UniqueFd& fd, SerialError& error) {
  // candidate closes itself on each early return below; fd is only taken over once all three
  // checks pass.
  UniqueFd candidate(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (!candidate.valid()) {
    error = openFailure(path, errno);
    return false;
  }
  // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK, which openFailureKind turns
  // into InUse.
  if (::flock(candidate.get(), LOCK_EX | LOCK_NB) != 0) {
    error = openFailure(path, errno);
    return false;
  }
  if (!::isatty(candidate.get())) {
    error = {SerialErrorKind::NotATerminal, 0, path};
    return false;
  }
  fd = std::move(candidate);
  return true;
}

}  // namespace

// EWOULDBLOCK comes from the flock, not from open.
SerialErrorKind openFailureKind(long systemError) {
  switch (systemError) {
    case EACCES:
    case EPERM:
      return SerialErrorKind::AccessDenied;
    case ENOENT:
    case ENODEV:
    case ENXIO:
      return SerialErrorKind::NotFound;
    case EBUSY:
    case EWOULDBLOCK:
      return SerialErrorKind::InUse;
    default:
      return SerialErrorKind::OpenFailed;
  }
}

SerialLine::~SerialLine() {
  close();
}

bool SerialLine::probe(const std::string& path, SerialError& error) {
  // fd is a local, so the device and its lock are let go on return.
  UniqueFd fd;
  return openLockedTerminal(path, fd, error);
}

bool SerialLine::open(const std::string& path, SerialFlow flow) {
  // Closing first lets go of the previous port. m_error and m_path are reset so that a failure
  // reports the new path.
  close();
  m_error = {};
  m_path = path;
  if (!openLockedTerminal(path, m_fd, m_error)) return false;
  // On failure close() runs, which also gives up TIOCEXCL if it was set.
  if (::ioctl(m_fd.get(), TIOCEXCL) != 0 || !configureSerialLine(m_fd.get(), flow)) {
    m_error = {SerialErrorKind::ConfigureFailed, errno, path};
    close();
    return false;
  }
  raiseModemLines(m_fd.get());
  return true;
}

std::size_t SerialLine::read(std::uint8_t* buffer, std::size_t length,
                             SerialClock::time_point deadline) {
  if (!isOpen()) {
    m_error = {SerialErrorKind::NotOpen, 0, m_path};
    return 0;
  }
  const SerialIoResult result = readWithin(m_fd.get(), buffer, length, deadline);
  m_error = ioFailure(m_path, result, true);
  const bool lineFailed =
      result.status == SerialIoStatus::HungUp || result.status == SerialIoStatus::Failed;
  // A short read at the deadline returns what came, with ReadTimedOut in error(). A hang-up or
  // failure returns 0 even when some bytes came first.
  return lineFailed ? 0 : result.count;
}

bool SerialLine::write(const std::uint8_t* data, std::size_t length,
                       SerialClock::time_point deadline) {
  if (!isOpen()) {
    m_error = {SerialErrorKind::NotOpen, 0, m_path};
    return false;
  }
  const SerialIoResult result = writeWithin(m_fd.get(), data, length, deadline);
  m_error = ioFailure(m_path, result, false);
  return result.status == SerialIoStatus::Complete;
}

bool SerialLine::outputHeld(SerialClock::time_point deadline) {
  if (!isOpen()) {
    m_error = {SerialErrorKind::NotOpen, 0, m_path};
    // A line that is not open counts as held.
    return true;
  }
  const bool held = !becomesWritable(m_fd.get(), deadline);
  m_error = held ? SerialError{SerialErrorKind::OutputHeld, 0, m_path} : SerialError{};
  return held;
}

void SerialLine::close() {
  if (!isOpen()) return;
  // The result is ignored because the descriptor is closed next either way.
  static_cast<void>(::ioctl(m_fd.get(), TIOCNXCL));
  m_fd.reset();
}

}  // namespace k36::platform
