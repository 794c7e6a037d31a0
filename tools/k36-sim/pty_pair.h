// The pseudo-terminal the simulated stamp sits on: the master side is the
// stamp's end of the cable, the slave is the serial port the program opens.
#pragma once

#include <string>

#include "platform/unique_fd.h"

namespace k36::sim {

// Master and slave share one set of terminal settings, so they are set here,
// once, before the program opens the slave, and never touched again: raw, so
// that nothing the stamp sends early comes back as echo, and with Xon/Xoff as
// the program sets it, so that only a program that turns flow control off
// and on again makes the master see the switch. The pair keeps a
// slave descriptor of its own, so that the master does not read EIO while the
// program has the port closed. The master is non-blocking and in packet
// mode: each read starts with a status byte, which tells when the program
// switches software flow control on or off.
class PtyPair {
 public:
  PtyPair();
  PtyPair(const PtyPair&) = delete;
  PtyPair& operator=(const PtyPair&) = delete;

  bool isOpen() const { return m_master.valid(); }
  const std::string& error() const { return m_error; }
  const std::string& slavePath() const { return m_slavePath; }
  int masterFd() const { return m_master.get(); }
  int slaveFd() const { return m_slave.get(); }

  // Closes both of the pair's own ends: the program's port hangs up.
  void hangUp();

 private:
  bool open();

  platform::UniqueFd m_master;
  platform::UniqueFd m_slave;
  std::string m_slavePath;
  std::string m_error;
};

}  // namespace k36::sim
