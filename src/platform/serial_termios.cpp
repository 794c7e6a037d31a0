// termios settings of the serial line.
#include "platform/serial_termios.h"

#include <sys/ioctl.h>
#include <termios.h>

namespace k36::platform {
namespace {

void makeRaw(termios& settings) {
  // No break, parity or character translation on input: every byte as sent.
  settings.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | IGNPAR | PARMRK | INPCK | ISTRIP |
                                             INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY);
  settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  settings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  settings.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
  settings.c_cflag |= static_cast<tcflag_t>(CS8 | CREAD | CLOCAL);
  // One byte satisfies a read; with O_NONBLOCK a read of 0 then means hang-up.
  settings.c_cc[VMIN] = 1;
  settings.c_cc[VTIME] = 0;
}

void applyFlow(termios& settings, SerialFlow flow) {
  if (flow == SerialFlow::XonXoff) {
    settings.c_iflag |= static_cast<tcflag_t>(IXON | IXOFF);
    settings.c_cc[VSTART] = kXon;
    settings.c_cc[VSTOP] = kXoff;
  }
}

}  // namespace

bool configureSerialLine(int fd, SerialFlow flow) {
  termios settings{};
  if (::tcgetattr(fd, &settings) != 0) return false;
  makeRaw(settings);
  applyFlow(settings, flow);
  if (::cfsetispeed(&settings, B9600) != 0 || ::cfsetospeed(&settings, B9600) != 0) return false;
  // Flushed before the new settings take effect, so that a flow-control byte
  // the device sends in answer to them is not thrown away with stale input.
  // Output is kept: the last bytes of the exchange before (an ACK, the end of
  // a telegram) may not have reached the device yet.
  if (::tcflush(fd, TCIFLUSH) != 0) return false;
  return ::tcsetattr(fd, TCSANOW, &settings) == 0;
}

void raiseModemLines(int fd) {
  int lines = TIOCM_DTR | TIOCM_RTS;
  static_cast<void>(::ioctl(fd, TIOCMBIS, &lines));
}

}  // namespace k36::platform
