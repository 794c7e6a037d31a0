// k36-link-soak: runs many transfers and information queries against the
// simulated stamp, each with a fault drawn at random (or none), and checks
// that every run ends in the outcome the program promises for its fault
// within the time-outs of its exchanges, that nothing hangs, and that the
// process holds no more descriptors or memory at the end than halfway.
//
//   k36-link-soak [--seed N] [--runs N] [--jobs N]
//   k36-link-soak --seed N --replay K
//
// A run that breaks its promise is printed with its seed, number and fault;
// --replay runs that one alone. The last line sums up. Exit 0 when every run
// ended as promised and nothing grew, 1 otherwise, 2 on a usage error.
#include <stdlib.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "process_usage.h"
#include "soak_options.h"
#include "soak_pool.h"
#include "soak_run.h"
#include "soak_tally.h"

namespace {

using namespace k36::soak;

constexpr int kExitBroken = 1;
constexpr int kExitUsage = 2;

// Resident memory may move this much between the middle and the end:
// allocator pages taken and given back, never a leak per run.
constexpr long kMemoryToleranceKiB = 2048;

// A temporary folder for the working copies, removed once they are gone.
class TempFolder {
 public:
  TempFolder() {
    char name[] = "/tmp/k36-link-soak-XXXXXX";
    if (::mkdtemp(name) != nullptr) m_path = name;
  }
  ~TempFolder() {
    if (!m_path.empty()) std::remove(m_path.c_str());
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
};

std::string mebibytes(long kib) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(kib) / 1024.0);
  return text;
}

int replay(const SoakOptions& options, const SoakBench& bench) {
  const RunPlan plan = drawRun(options.seed, *options.replay);
  std::printf("run %zu of seed %llu: %s\n", plan.run, static_cast<unsigned long long>(plan.seed),
              describe(plan).c_str());
  const RunResult result = performRun(plan, bench, 0);
  const std::optional<std::string> broken = brokenPromise(plan, result);
  std::printf("ended \"%s\" after %lld ms of its %lld ms bound: %s\n", result.outcome.c_str(),
              static_cast<long long>(result.took.count()),
              static_cast<long long>(result.bound.count()),
              broken ? "NOT as promised" : "as promised");
  return broken ? kExitBroken : 0;
}

// Usage at the start, after the first half and at the end: the descriptors
// the same each time, memory no higher at the end than halfway.
bool usageFlat(const ProcessUsage (&usage)[3]) {
  std::printf("descriptors %d / %d / %d, resident memory %s / %s / %s at start / middle / end\n",
              usage[0].descriptors, usage[1].descriptors, usage[2].descriptors,
              mebibytes(usage[0].residentKiB).c_str(), mebibytes(usage[1].residentKiB).c_str(),
              mebibytes(usage[2].residentKiB).c_str());
  const bool descriptorsFlat =
      usage[0].descriptors == usage[1].descriptors && usage[1].descriptors == usage[2].descriptors;
  const bool memoryFlat = usage[2].residentKiB <= usage[1].residentKiB + kMemoryToleranceKiB;
  if (!descriptorsFlat) std::printf("descriptors grew over the runs\n");
  if (!memoryFlat) std::printf("resident memory grew over the second half of the runs\n");
  return descriptorsFlat && memoryFlat;
}

int soak(const SoakOptions& options, const SoakBench& bench) {
  std::printf("seed %llu, %zu runs, %zu at a time\n", static_cast<unsigned long long>(options.seed),
              options.runs, options.jobs);
  std::fflush(stdout);
  SoakTally tally;
  ProcessUsage usage[3];
  usage[0] = measureUsage();
  const std::size_t middle = options.runs / 2;
  runRange(options.seed, 0, middle, options.jobs, bench, tally);
  usage[1] = measureUsage();
  runRange(options.seed, middle, options.runs, options.jobs, bench, tally);
  usage[2] = measureUsage();
  const bool flat = usageFlat(usage);
  std::printf("%s\n", tally.summary().c_str());
  return tally.broken() == 0 && flat ? 0 : kExitBroken;
}

}  // namespace

int main(int argc, char** argv) {
  SoakOptions options;
  std::string error;
  if (!parseSoakOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::fprintf(stderr, "k36-link-soak: %s\n%s", error.c_str(), soakUsage().c_str());
    return kExitUsage;
  }
  if (!options.seedGiven) options.seed = std::random_device{}();
  const TempFolder folder;
  const SoakBench bench(folder.path(), options.jobs);
  if (folder.path().empty() || !bench.ok()) {
    std::fprintf(stderr, "k36-link-soak: cannot write the working copies to send\n");
    return kExitUsage;
  }
  return options.replay ? replay(options, bench) : soak(options, bench);
}
