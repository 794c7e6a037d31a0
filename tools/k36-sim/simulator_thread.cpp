// Running a simulator on its own thread.
#include "k36-sim/simulator_thread.h"

namespace k36::sim {

SimulatorThread::SimulatorThread(SimOptions options) : m_simulator(std::move(options)) {
  if (m_simulator.ready()) m_thread = std::thread([this] { m_simulator.run(); });
}

SimulatorThread::~SimulatorThread() {
  if (!m_thread.joinable()) return;
  m_simulator.requestStop();
  m_thread.join();
}

}  // namespace k36::sim
