// Opening the pseudo-terminal pair.
#include "k36-sim/pty_pair.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/serial_termios.h"

namespace k36::sim {

PtyPair::PtyPair() {
  if (!open()) {
    // The message is built before hangUp() so that errno still belongs to the call that failed,
    // since closing descriptors may change it.
    m_error = std::string("Cannot open a pseudo-terminal: ") + std::strerror(errno);
    // Closes whatever open() got as far as, so a master opened before a later step failed still
    // leaves isOpen() false.
    hangUp();
  }
}

bool PtyPair::open() {
  m_master = platform::UniqueFd(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
  char name[PATH_MAX] = {};
  // The slave path can only be opened once the master is granted and unlocked; ptsname_r writes
  // that path into name.
  if (!m_master.valid() || ::grantpt(m_master.get()) != 0 || ::unlockpt(m_master.get()) != 0 ||
      ::ptsname_r(m_master.get(), name, sizeof name) != 0) {
    return false;
  }
  m_slavePath = name;
  m_slave = platform::UniqueFd(::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC));
  termios settings{};
  if (!m_slave.valid() || ::tcgetattr(m_slave.get(), &settings) != 0) return false;
  ::cfmakeraw(&settings);
  // cfmakeraw clears IXON and IXOFF, so they are set again after it.
  settings.c_iflag |= IXON | IXOFF;
  settings.c_cc[VSTART] = platform::kXon;
  settings.c_cc[VSTOP] = platform::kXoff;
  int packetMode = 1;
  return ::tcsetattr(m_slave.get(), TCSANOW, &settings) == 0 &&
         ::ioctl(m_master.get(), TIOCPKT, &packetMode) == 0 &&
         ::fcntl(m_master.get(), F_SETFL, ::fcntl(m_master.get(), F_GETFL) | O_NONBLOCK) == 0;
}

void PtyPair::hangUp() {
  m_master.reset();
  m_slave.reset();
}

}  // namespace k36::sim
