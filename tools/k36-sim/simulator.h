// The simulated stamp on its pseudo-terminal: reads what the program sends,
// answers through the device protocol, and carries out the fault modes that
// concern the line itself (Xoff held, Xoff storms, slow answers, hang-up,
// 9600-baud pace).
#pragma once

#include <string>

#include "k36-sim/byte_pacer.h"
#include "k36-sim/device_protocol.h"
#include "k36-sim/pty_pair.h"
#include "k36-sim/sim_options.h"
#include "k36-sim/sim_report.h"
#include "platform/unique_fd.h"

namespace k36::sim {

class Simulator {
 public:
  // listener, when given, hears of each event after the report has it.
  explicit Simulator(SimOptions options, DeviceProtocol::Listener listener = {});

  // False when the pseudo-terminal could not be opened; error() says why.
  bool ready() const { return m_pty.isOpen() && m_stopRead.valid(); }
  const std::string& error() const { return m_error; }
  const std::string& slavePath() const { return m_pty.slavePath(); }
  const SimReport& report() const { return m_report; }

  // Serves the program until requestStop(), a hang-up of --hangup-after, or a
  // failure of the pseudo-terminal.
  void run();
  // Safe from another thread and from a signal handler: it only writes a byte.
  void requestStop() const;
  // Safe from another thread: the simulator reads everything the program has
  // written up to now (unpaced), then counts a catch-up in its report. A
  // pseudo-terminal takes a write at once, where a real line would take its
  // time; a program that waits for the catch-up after each write sees the
  // stamp take each write before the next, as on the line.
  void requestCatchUp() const;

 private:
  enum class Input { Taken, Empty, HungUp };

  void serve();
  bool serveControl();
  Input readInput(std::size_t wanted);
  void catchUp();
  void hangUp();
  void onEvent(SimEvent event, const TelegramCheck* telegram);
  bool serveInput();
  void serveOutput();
  void serveStorm(BytePacer::Clock::time_point now);
  bool answerDue(BytePacer::Clock::time_point now) const { return now >= m_answerDue; }
  void takeStatus(std::uint8_t status);
  // How long the loop may sleep before the pace or the telegram time-out
  // wants it back; duration::max() when only the pty or a stop can.
  BytePacer::Clock::duration sleepLimit(BytePacer::Clock::time_point now) const;

  SimOptions m_options;
  DeviceProtocol::Listener m_listener;
  SimReport m_report;
  DeviceProtocol m_protocol;
  PtyPair m_pty;
  platform::UniqueFd m_stopRead;
  platform::UniqueFd m_stopWrite;
  std::string m_error;
  Bytes m_pending;  // answered, not yet written to the program
  BytePacer m_inPacer;
  BytePacer m_outPacer;
  BytePacer::Clock::time_point m_lastInput{};
  // The line went idle in that direction since the last byte moved: the next
  // byte starts a new run of the pacer.
  bool m_inputIdle = false;
  bool m_outputIdle = false;
  // A slow answer waits in m_pending until then.
  BytePacer::Clock::time_point m_answerDue{};
  std::size_t m_received = 0;  // bytes from the program so far
  bool m_stormStarted = false;
  std::size_t m_stormPulsesLeft = 0;
  bool m_stormHolding = false;  // the storm's last byte was Xoff
  BytePacer::Clock::time_point m_stormNext{};
};

}  // namespace k36::sim
