// The verdict on a run and the summary line.
#include "soak_tally.h"

#include <algorithm>
#include <cstdio>

#include "promise.h"

namespace k36::soak {
namespace {

// 1234 ms becomes "1.23 s".
std::string seconds(std::chrono::milliseconds duration) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", static_cast<double>(duration.count()) / 1000.0);
  return text;
}

// {"accepted", "refused: hung up"} becomes "accepted" or "refused: hung up" with each outcome in
// quotes; an empty list gives empty text.
std::string quotedList(const std::vector<std::string>& outcomes) {
  std::string text;
  for (const std::string& outcome : outcomes)
    text += (text.empty() ? "\"" : " or \"") + outcome + "\"";
  return text;
}

}  // namespace

// A run keeps its promise only when its outcome equals one of the promised strings exactly and it
// took no more than its bound plus kSlack; with a 3000 ms bound, 3900 ms is in time and 4100 ms is
// marked too late. When promisedOutcomes gives no outcome, the run cannot keep its promise.
std::optional<std::string> brokenPromise(const RunPlan& plan, const RunResult& result) {
  const std::vector<std::string> promised = promisedOutcomes(plan);
  const bool kept = std::find(promised.begin(), promised.end(), result.outcome) != promised.end();
  const bool inTime = result.took <= result.bound + kSlack;
  if (kept && inTime) return std::nullopt;
  return "run " + std::to_string(plan.run) + " of seed " + std::to_string(plan.seed) + ": " +
         describe(plan) + ": ended \"" + result.outcome + "\" after " + seconds(result.took) +
         " of its " + seconds(result.bound) + " bound" + (inTime ? "" : " (too late)") +
         "; promised " + quotedList(promised) + "; replay: k36-link-soak --seed " +
         std::to_string(plan.seed) + " --replay " + std::to_string(plan.run);
}

void SoakTally::add(const RunPlan& plan, const RunResult& result, bool asPromised) {
  const std::lock_guard<std::mutex> lock(m_mutex);
  ++m_runs;
  if (!asPromised) ++m_broken;
  ++m_faults[static_cast<std::size_t>(plan.fault)];
  ++m_outcomes[result.outcome];
  // The share of its bound the run used: 900 ms of an 1800 ms bound gives 0.5. A zero bound, as in
  // the "no stamp" result, counts as 0 to avoid dividing by zero.
  const double share = result.bound.count() > 0 ? static_cast<double>(result.took.count()) /
                                                      static_cast<double>(result.bound.count())
                                                : 0.0;
  // The share starts at -1, so the first run added always becomes the slowest, even with a share
  // of 0; on a tie the run added first stays, whichever thread that came from.
  if (share > m_slowestShare) {
    m_slowestShare = share;
    m_slowestRun = plan.run;
    m_slowestFault = plan.fault;
    m_slowest = result;
  }
}

std::size_t SoakTally::broken() const {
  const std::lock_guard<std::mutex> lock(m_mutex);
  return m_broken;
}

std::string SoakTally::summary() const {
  const std::lock_guard<std::mutex> lock(m_mutex);
  std::string text = "runs " + std::to_string(m_runs) + "; faults:";
  // Every fault kind is listed, even one with a count of zero, in the order of its number,
  // matching the indexing in add.
  for (std::size_t kind = 0; kind < kFaultKindCount; ++kind) {
    text += (kind == 0 ? " " : ", ") + std::string(faultName(static_cast<FaultKind>(kind))) + " " +
            std::to_string(m_faults[kind]);
  }
  text += "; outcomes:";
  bool first = true;
  // std::map walks the outcomes in sorted order, so the summary does not depend on which worker
  // finished first.
  for (const auto& [outcome, count] : m_outcomes) {
    text += (first ? " " : ", ") + outcome + " " + std::to_string(count);
    first = false;
  }
  // With no runs, m_slowest still holds its default and names no run, so that part is left out.
  if (m_runs > 0) {
    text += "; slowest end " + seconds(m_slowest.took) + " of its " + seconds(m_slowest.bound) +
            " bound (run " + std::to_string(m_slowestRun) + ", " + faultName(m_slowestFault) + ")";
  }
  text += m_broken == 0 ? "; every run ended as promised"
                        : "; " + std::to_string(m_broken) + (m_broken == 1 ? " run" : " runs") +
                              " did not end as promised";
  return text;
}

}  // namespace k36::soak
