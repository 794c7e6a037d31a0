// Judging each run against its promise and summing the runs up.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "fault_plan.h"
#include "soak_run.h"

namespace k36::soak {

// How much later than its bound a run may end: scheduling on a busy
// machine, the port's opening and closing, never a time-out of its own.
inline constexpr std::chrono::milliseconds kSlack{1000};

// Why the run did not end as promised, in one line that names its seed, its
// number, its fault and how to replay it; nothing when it did.
std::optional<std::string> brokenPromise(const RunPlan& plan, const RunResult& result);

// Safe to add to from several threads.
class SoakTally {
 public:
  void add(const RunPlan& plan, const RunResult& result, bool asPromised);
  // "runs 300; faults: ...; outcomes: ...; slowest end ... ; every run ended as promised"
  std::string summary() const;
  std::size_t broken() const;

 private:
  mutable std::mutex m_mutex;
  std::size_t m_runs = 0;
  std::size_t m_broken = 0;
  std::array<std::size_t, kFaultKindCount> m_faults{};
  std::map<std::string, std::size_t> m_outcomes;
  // The run that came closest to its bound, by the share of it used.
  double m_slowestShare = -1.0;
  std::size_t m_slowestRun = 0;
  FaultKind m_slowestFault = FaultKind::None;
  RunResult m_slowest;
};

}  // namespace k36::soak
