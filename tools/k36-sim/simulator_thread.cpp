// Running a simulator on its own thread.
#include "k36-sim/simulator_thread.h"

namespace k36::sim {

SimulatorThread::SimulatorThread(SimOptions options) : m_simulator(std::move(options)) {
  if (m_simulator.ready()) m_thread = std::thread([this] { m_simulator.run(); });
}

SimCounts SimulatorThread::catchUp() const {
  // Only a safety net for a simulator that stopped answering requests.
  constexpr std::chrono::seconds kLimit{20};
  if (!m_thread.joinable()) return report().snapshot();
  const int before = report().snapshot().catchUps;
  m_simulator.requestCatchUp();
  report().waitFor([before](const SimCounts& seen) { return seen.catchUps > before || seen.ended; },
                   kLimit);
  return report().snapshot();
}

SimulatorThread::~SimulatorThread() {
  if (!m_thread.joinable()) return;
  m_simulator.requestStop();
  m_thread.join();
}

}  // namespace k36::sim
