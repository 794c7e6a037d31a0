// One run of the soak: a fresh simulated stamp with the run's fault, the
// operation against it through the device layer as `k36 send` and `k36
// info` drive it, and what came of it.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "device/image_telegram.h"
#include "fault_plan.h"

namespace k36::soak {

// What the runs share: the working copies sent, one for each run at a time
// (a transfer holds its working copy's lock while it reads it), and the
// image the stamp must end up with.
class SoakBench {
 public:
  // Writes the copies into folder; ok() tells whether it could. The copies
  // go again with the bench.
  SoakBench(const std::string& folder, std::size_t copies);
  ~SoakBench();
  SoakBench(const SoakBench&) = delete;
  SoakBench& operator=(const SoakBench&) = delete;

  bool ok() const { return m_ok; }
  const std::string& workingCopy(std::size_t copy) const { return m_workingCopies.at(copy); }
  const RawImage& expectedImage() const { return m_expectedImage; }

 private:
  std::vector<std::string> m_workingCopies;
  RawImage m_expectedImage{};
  bool m_ok = false;
};

struct RunResult {
  std::string outcome;
  std::chrono::milliseconds took{0};
  // The sum of the time-outs of the exchanges the run made: each write and
  // read bounded by its formula, with the pauses between them.
  std::chrono::milliseconds bound{0};
};

// The run on the bench's working copy number copy, which no other run uses
// meanwhile.
RunResult performRun(const RunPlan& plan, const SoakBench& bench, std::size_t copy);

}  // namespace k36::soak
