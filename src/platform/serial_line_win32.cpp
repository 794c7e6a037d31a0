// A COM port through the Win32 communications interface: the line settings
// in the device control block, the time-outs in the port's own time-out
// block, and whole reads and writes that end by the caller's deadline.
#include <windows.h>

#include <algorithm>
#include <thread>

#include "platform/serial_line.h"
#include "platform/serial_timeouts.h"
#include "platform/win32_text.h"

namespace k36::platform {
namespace {

// The driver sends Xoff when its input buffer is within this many bytes of
// full, and Xon again once it holds no more than the other.
constexpr WORD kXoffLimit = 200;
constexpr WORD kXonLimit = 800;
// How often outputHeld looks at the driver's Xoff flag until its deadline.
constexpr std::chrono::milliseconds kHoldCheckStep{5};

SerialError systemFailure(SerialErrorKind kind, const std::string& path) {
  return SerialError{kind, static_cast<long>(::GetLastError()), path};
}

HANDLE openExclusive(const std::string& path) {
  const std::wstring wide = widenUtf8(path);
  if (wide.empty()) return INVALID_HANDLE_VALUE;
  return ::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0,
                       nullptr);
}

void applyLineSettings(DCB& dcb, SerialFlow flow) {
  dcb.BaudRate = CBR_9600;
  dcb.ByteSize = 8;
  dcb.Parity = NOPARITY;
  dcb.StopBits = ONESTOPBIT;
  dcb.fBinary = TRUE;
  dcb.fParity = FALSE;
  dcb.fErrorChar = FALSE;
  dcb.fNull = FALSE;
  dcb.fAbortOnError = FALSE;
  dcb.ErrorChar = 0;
  dcb.EofChar = 0;
  dcb.EvtChar = 0;
  dcb.fDtrControl = DTR_CONTROL_ENABLE;
  dcb.fRtsControl = RTS_CONTROL_ENABLE;
  dcb.fOutxCtsFlow = FALSE;
  dcb.fOutxDsrFlow = FALSE;
  dcb.fDsrSensitivity = FALSE;
  const bool xonXoff = flow == SerialFlow::XonXoff;
  dcb.fOutX = xonXoff;
  dcb.fInX = xonXoff;
  if (xonXoff) {
    dcb.XoffLim = kXoffLimit;
    dcb.XonLim = kXonLimit;
    dcb.fTXContinueOnXoff = FALSE;
    dcb.XonChar = static_cast<char>(kXon);
    dcb.XoffChar = static_cast<char>(kXoff);
  }
}

bool configure(HANDLE port, SerialFlow flow) {
  // Stale input from before the open would be taken for the device's answer.
  // Flushed before the new settings take effect, so that a flow-control byte
  // the device sends in answer to them is not thrown away with it.
  ::PurgeComm(port, PURGE_RXCLEAR);
  DCB dcb{};
  dcb.DCBlength = sizeof dcb;
  if (!::GetCommState(port, &dcb)) return false;
  applyLineSettings(dcb, flow);
  if (!::SetCommState(port, &dcb)) return false;
  COMMTIMEOUTS timeouts{};
  // The interval time-out stays the driver's; a failure here leaves the
  // driver's time-outs, which still end every read and write.
  if (::GetCommTimeouts(port, &timeouts)) {
    timeouts.ReadTotalTimeoutMultiplier = static_cast<DWORD>(kReadMsPerByte);
    timeouts.ReadTotalTimeoutConstant = static_cast<DWORD>(kReadMsConstant);
    timeouts.WriteTotalTimeoutMultiplier = static_cast<DWORD>(kWriteMsPerByte);
    timeouts.WriteTotalTimeoutConstant = static_cast<DWORD>(kWriteMsConstant);
    ::SetCommTimeouts(port, &timeouts);
  }
  return true;
}

// The whole milliseconds left before deadline, at least 1: a total time-out
// of 0 would mean none at all.
DWORD millisecondsLeft(SerialClock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SerialClock::now());
  return static_cast<DWORD>(std::clamp<long long>(left.count(), 1, MAXDWORD - 1));
}

enum class Io { Read, Write };

// Sets the port's total time-out of the next call to the time left, so that
// it ends by the deadline whatever its length. Should the driver refuse, the
// time-outs set when the port was opened still end the call.
void limitTo(HANDLE port, Io io, SerialClock::time_point deadline) {
  COMMTIMEOUTS timeouts{};
  if (!::GetCommTimeouts(port, &timeouts)) return;
  if (io == Io::Read) {
    timeouts.ReadTotalTimeoutMultiplier = 0;
    timeouts.ReadTotalTimeoutConstant = millisecondsLeft(deadline);
  } else {
    timeouts.WriteTotalTimeoutMultiplier = 0;
    timeouts.WriteTotalTimeoutConstant = millisecondsLeft(deadline);
  }
  ::SetCommTimeouts(port, &timeouts);
}

bool xoffHolds(HANDLE port) {
  DWORD errors = 0;
  COMSTAT status{};
  return !::ClearCommError(port, &errors, &status) || status.fXoffHold;
}

SerialError openFailure(const std::string& path) {
  const DWORD error = ::GetLastError();
  return SerialError{openFailureKind(static_cast<long>(error)), static_cast<long>(error), path};
}

}  // namespace

// A COM port opened without sharing while another program has it is refused
// with ERROR_ACCESS_DENIED: on Windows that means the port is in use, and no
// user right would open it.
SerialErrorKind openFailureKind(long systemError) {
  switch (systemError) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return SerialErrorKind::NotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
      return SerialErrorKind::InUse;
    default:
      return SerialErrorKind::OpenFailed;
  }
}

SerialLine::~SerialLine() {
  close();
}

bool SerialLine::probe(const std::string& path, SerialError& error) {
  const UniqueHandle port(openExclusive(path));
  if (!port.valid()) error = openFailure(path);
  return port.valid();
}

bool SerialLine::open(const std::string& path, SerialFlow flow) {
  close();
  m_error = {};
  m_path = path;
  m_fd = UniqueHandle(openExclusive(path));
  if (!m_fd.valid()) {
    m_error = openFailure(path);
    return false;
  }
  if (!configure(m_fd.get(), flow)) {
    m_error = systemFailure(SerialErrorKind::ConfigureFailed, path);
    close();
    return false;
  }
  return true;
}

// Each call waits at most the time left; the driver's interval time-out may
// end one early, and then the next takes up the rest.
std::size_t SerialLine::read(std::uint8_t* buffer, std::size_t length,
                             SerialClock::time_point deadline) {
  if (!isOpen()) {
    m_error = {SerialErrorKind::NotOpen, 0, m_path};
    return 0;
  }
  std::size_t count = 0;
  do {
    limitTo(m_fd.get(), Io::Read, deadline);
    DWORD got = 0;
    if (!::ReadFile(m_fd.get(), buffer + count, static_cast<DWORD>(length - count), &got,
                    nullptr)) {
      m_error = systemFailure(SerialErrorKind::ReadFailed, m_path);
      return 0;
    }
    count += got;
  } while (count < length && SerialClock::now() < deadline);
  m_error = count == length ? SerialError{} : SerialError{SerialErrorKind::ReadTimedOut, 0, m_path};
  return count;
}

// A line held by Xoff does not take the bytes, and the write comes back
// short at the deadline.
bool SerialLine::write(const std::uint8_t* data, std::size_t length,
                       SerialClock::time_point deadline) {
  if (!isOpen()) {
    m_error = {SerialErrorKind::NotOpen, 0, m_path};
    return false;
  }
  std::size_t count = 0;
  do {
    limitTo(m_fd.get(), Io::Write, deadline);
    DWORD written = 0;
    if (!::WriteFile(m_fd.get(), data + count, static_cast<DWORD>(length - count), &written,
                     nullptr)) {
      m_error = systemFailure(SerialErrorKind::WriteFailed, m_path);
      return false;
    }
    count += written;
  } while (count < length && SerialClock::now() < deadline);
  m_error =
      count == length ? SerialError{} : SerialError{SerialErrorKind::WriteTimedOut, 0, m_path};
  return count == length;
}

// The driver keeps the Xoff flag itself: the line is held when the flag
// stands until the deadline. A port whose state cannot be read is gone.
bool SerialLine::outputHeld(SerialClock::time_point deadline) {
  if (!isOpen()) {
    m_error = {SerialErrorKind::NotOpen, 0, m_path};
    return true;
  }
  bool held = xoffHolds(m_fd.get());
  while (held && SerialClock::now() < deadline) {
    std::this_thread::sleep_for(
        std::min<SerialClock::duration>(kHoldCheckStep, deadline - SerialClock::now()));
    held = xoffHolds(m_fd.get());
  }
  m_error = held ? SerialError{SerialErrorKind::OutputHeld, 0, m_path} : SerialError{};
  return held;
}

void SerialLine::close() {
  m_fd.reset();
}

}  // namespace k36::platform
