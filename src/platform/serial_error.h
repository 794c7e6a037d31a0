// Why a serial line failed, as a value: what went wrong, the system's error
// number behind it and the port. The words for the user are made where they
// are shown, so no caller has to read a sentence to learn what happened.
#pragma once

#include <string>

namespace k36::platform {

enum class SerialErrorKind {
  None,
  BadName,          // the name cannot name a port
  NotFound,         // no such device
  AccessDenied,     // the user has no right to open it
  InUse,            // another program holds it
  NotATerminal,     // it exists but is no serial port
  OpenFailed,       // any other refusal to open
  ConfigureFailed,  // opened, but the line settings were refused
  ReadTimedOut,     // fewer bytes arrived than asked for
  WriteTimedOut,    // the bytes did not leave in time
  ReadFailed,
  WriteFailed,
  HungUp,      // unplugged, or closed on the other side
  OutputHeld,  // the device holds output back (Xoff)
  NotOpen,
};

// systemError is an errno value, or on Windows a GetLastError() code; 0
// when the kind says all there is.
struct SerialError {
  SerialErrorKind kind = SerialErrorKind::None;
  long systemError = 0;
  std::string port;

  bool failed() const { return kind != SerialErrorKind::None; }
};

}  // namespace k36::platform
