// The line settings of the device link on a POSIX terminal: 9600 baud, 8 data
// bits, no parity, 1 stop bit, raw bytes, software flow control on or off.
#pragma once

namespace k36::platform {

enum class SerialFlow { XonXoff, None };

inline constexpr unsigned char kXon = 0x11;
inline constexpr unsigned char kXoff = 0x13;

// Discards stale input, then applies the settings.
// False with errno set when the descriptor is no terminal or refuses them.
bool configureSerialLine(int fd, SerialFlow flow);

// Raises DTR and RTS. Best effort: a pseudo-terminal has no modem lines.
void raiseModemLines(int fd);

}  // namespace k36::platform
