// One run of the soak: a fresh simulated stamp with the run's fault, the
// operation against it through the device layer as `k36 send` and `k36
// info` drive it, and what came of it.
#pragma once

#include <chrono>
#include <string>

#include "device/image_telegram.h"
#include "fault_plan.h"
#include "model/string_table.h"

namespace k36::soak {

// What every run shares, read only: the working copy sent and the image the
// stamp must end up with.
class SoakBench {
 public:
  // Writes the working copy into folder; ok() tells whether it could.
  explicit SoakBench(const std::string& folder);
  bool ok() const { return m_ok; }
  const std::string& workingCopy() const { return m_workingCopy; }
  const RawImage& expectedImage() const { return m_expectedImage; }
  const StringTable& strings() const { return m_strings; }

 private:
  std::string m_workingCopy;
  RawImage m_expectedImage{};
  StringTable m_strings = StringTable::german();
  bool m_ok = false;
};

struct RunResult {
  std::string outcome;
  std::chrono::milliseconds took{0};
  // The sum of the time-outs of the exchanges the run made: each write and
  // read bounded by its formula, with the pauses between them.
  std::chrono::milliseconds bound{0};
};

RunResult performRun(const RunPlan& plan, const SoakBench& bench);

}  // namespace k36::soak
