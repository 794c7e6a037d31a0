// A simulated stamp behind an adapter's device node, which a test can pull
// out as a user pulls out a USB adapter: the simulator ends, its
// pseudo-terminal closes (a port the program holds open hangs up) and the
// node goes, so the name leads nowhere, not to some later pseudo-terminal.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "device/stamp_fixture.h"
#include "k36-sim/simulator.h"

namespace k36::test {

class PluggedStamp {
 public:
  // Serves at node from construction. With pullOn, the stamp is pulled out
  // the moment that question reaches it, before it can answer.
  PluggedStamp(std::string node, sim::SimOptions options,
               std::optional<sim::SimEvent> pullOn = std::nullopt)
      : m_node(std::move(node)), m_pullOn(pullOn) {
    m_sim = std::make_unique<sim::Simulator>(
        std::move(options), [this](sim::SimEvent event, const sim::TelegramCheck*) {
          // On the simulator's thread: its loop ends before it writes the answer.
          if (m_pullOn && event == *m_pullOn) {
            m_pulledByQuestion = true;
            m_sim->requestStop();
          }
        });
    if (!m_sim->ready()) return;
    std::error_code ignored;
    std::filesystem::create_symlink(m_sim->slavePath(), m_node, ignored);
    m_thread = std::thread([this] { serve(); });
  }
  ~PluggedStamp() { pull(); }
  PluggedStamp(const PluggedStamp&) = delete;
  PluggedStamp& operator=(const PluggedStamp&) = delete;

  bool ready() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::error_code ignored;
    return m_sim && m_sim->ready() && std::filesystem::is_symlink(m_node, ignored);
  }

  // Waits on the stamp's events for condition, at most kEventLimit. A pull
  // on a question waits until this has returned.
  bool waitFor(const std::function<bool(const sim::SimCounts&)>& condition) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_sim) return condition(m_seenWhenPulled);
    return m_sim->report().waitFor(condition, kEventLimit);
  }

  // Out it goes; a stamp already pulled stays out.
  void pull() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_sim) m_sim->requestStop();
    }
    if (m_thread.joinable()) m_thread.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    unplug();
  }

 private:
  void serve() {
    m_sim->run();
    if (!m_pulledByQuestion) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    unplug();
  }

  // With the mutex held.
  void unplug() {
    if (m_sim) {
      m_seenWhenPulled = m_sim->report().snapshot();
      m_sim.reset();
    }
    std::error_code ignored;
    std::filesystem::remove(m_node, ignored);
  }

  std::string m_node;
  std::optional<sim::SimEvent> m_pullOn;
  bool m_pulledByQuestion = false;  // only the simulator's thread touches it
  mutable std::mutex m_mutex;
  std::unique_ptr<sim::Simulator> m_sim;
  sim::SimCounts m_seenWhenPulled;
  std::thread m_thread;
};

}  // namespace k36::test
