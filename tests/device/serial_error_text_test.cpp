// What a refused open means, from errno, and the words each kind of serial
// failure is given.
#include "device/serial_error_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/serial_line.h"

namespace k36 {
namespace {

using platform::SerialError;
using Kind = platform::SerialErrorKind;

// openFailureKind sorts the errno of a failed open. EACCES and EPERM give AccessDenied. ENOENT,
// ENODEV and ENXIO give NotFound. EBUSY and EWOULDBLOCK give InUse. The other values checked here,
// EIO and EMFILE, fall back to OpenFailed. The strerror text only labels a failing case.
TEST(SerialError, RefusedOpenKindFollowsErrno) {
  struct Case {
    int error;
    Kind kind;
  };
  const Case cases[] = {
      {EACCES, Kind::AccessDenied}, {EPERM, Kind::AccessDenied}, {ENOENT, Kind::NotFound},
      {ENODEV, Kind::NotFound},     {ENXIO, Kind::NotFound},     {EBUSY, Kind::InUse},
      {EWOULDBLOCK, Kind::InUse},   {EIO, Kind::OpenFailed},     {EMFILE, Kind::OpenFailed},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::openFailureKind(c.error), c.kind) << std::strerror(c.error);
}

// The texts must match exactly. None gives an empty string and BadName quotes the rejected name.
// NotOpen names no port at all. The kinds that carry an errno (OpenFailed, ConfigureFailed,
// ReadFailed, WriteFailed) end with the strerror text after a colon, so the test builds the
// expected string from strerror(EIO) instead of fixing its words.
TEST(SerialError, EachKindHasItsWords) {
  const std::string port = "/dev/ttyS0";
  const std::string io = std::strerror(EIO);
  struct Case {
    SerialError error;
    std::string text;
  };
  // Only the AccessDenied text tells the user how to recover: join the dialout group and log in
  // again. The time-out and hang-up texts use no errno even where one is given.
  const Case cases[] = {
      {{Kind::None, 0, port}, ""},
      {{Kind::BadName, 0, "../x"}, "\"../x\" is not a port name"},
      {{Kind::NotFound, ENOENT, port}, "/dev/ttyS0 does not exist"},
      {{Kind::AccessDenied, EACCES, port},
       "Permission denied on /dev/ttyS0: add your user to the dialout group (sudo usermod -aG "
       "dialout $USER) and log in again"},
      {{Kind::InUse, EBUSY, port}, "/dev/ttyS0 is in use by another program"},
      {{Kind::NotATerminal, 0, port}, "/dev/ttyS0 is not a serial port"},
      {{Kind::OpenFailed, EIO, port}, "Cannot open /dev/ttyS0: " + io},
      {{Kind::ConfigureFailed, EIO, port}, "Cannot configure /dev/ttyS0: " + io},
      {{Kind::ReadTimedOut, 0, port}, "Time-out reading from /dev/ttyS0"},
      {{Kind::WriteTimedOut, 0, port}, "Time-out writing to /dev/ttyS0"},
      {{Kind::ReadFailed, EIO, port}, "Error reading from /dev/ttyS0: " + io},
      {{Kind::WriteFailed, EIO, port}, "Error writing to /dev/ttyS0: " + io},
      {{Kind::HungUp, 0, port},
       "/dev/ttyS0 has gone away (unplugged, or closed on the other side)"},
      {{Kind::OutputHeld, 0, port}, "Output to /dev/ttyS0 is held by the device (Xoff)"},
      {{Kind::NotOpen, 0, port}, "The port is not open"},
  };
  for (const Case& c : cases) EXPECT_EQ(serialErrorText(c.error), c.text) << c.text;
}

}  // namespace
}  // namespace k36
