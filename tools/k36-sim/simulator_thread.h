// A simulator serving on a thread of the calling process, for tests and
// benchmarks that drive the real serial port against it.
#pragma once

#include <chrono>
#include <thread>

#include "k36-sim/simulator.h"

namespace k36::sim {

// Serves from construction until destruction (or its hang-up); the
// destructor stops and joins the thread, and the program's port hangs up.
class SimulatorThread {
 public:
  explicit SimulatorThread(SimOptions options = {});
  ~SimulatorThread();
  SimulatorThread(const SimulatorThread&) = delete;
  SimulatorThread& operator=(const SimulatorThread&) = delete;

  bool ready() const { return m_simulator.ready(); }
  const std::string& error() const { return m_simulator.error(); }
  const std::string& slavePath() const { return m_simulator.slavePath(); }
  const SimReport& report() const { return m_simulator.report(); }
  // Has the simulator take everything written to the port so far (see
  // Simulator::requestCatchUp) and gives its counts then, or as they stand
  // once it has stopped serving.
  SimCounts catchUp() const;

 private:
  Simulator m_simulator;
  std::thread m_thread;
};

}  // namespace k36::sim
