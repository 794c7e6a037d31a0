// Worker threads taking run numbers in turn, and a watchdog over them.
#include "soak_pool.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace k36::soak {
namespace {

using Clock = std::chrono::steady_clock;

// A run number handed out by runRange is always below last, so it can never equal SIZE_MAX.
constexpr std::size_t kIdle = SIZE_MAX;

// What one worker is doing, for the watchdog.
struct WorkerState {
  std::atomic<std::size_t> run{kIdle};
  // The steady_clock tick count at which the current run began, kept as the clock's rep so that it
  // fits a std::atomic.
  std::atomic<Clock::rep> since{0};
};

class Watchdog {
 public:
  Watchdog(std::uint64_t seed, std::vector<WorkerState>& workers)
      : m_seed(seed), m_workers(workers), m_thread([this] { watch(); }) {}
  // m_done is set under the lock so that the wait's predicate cannot miss it; the notify then
  // wakes watch() at once rather than at its next one-second tick.
  ~Watchdog() {
    {
      const std::lock_guard<std::mutex> lock(m_mutex);
      m_done = true;
    }
    m_wake.notify_all();
    m_thread.join();
  }

 private:
  void watch() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // wait_for with a predicate returns true only once m_done is set, which ends the loop;
    // otherwise each second every worker is checked while the lock is held, and check reads
    // nothing but atomics.
    while (!m_wake.wait_for(lock, std::chrono::seconds(1), [this] { return m_done; })) {
      for (const WorkerState& worker : m_workers) check(worker);
    }
  }

  void check(const WorkerState& worker) const {
    const std::size_t run = worker.run.load();
    if (run == kIdle) return;
    // Workers store since before run, and check loads run before since, so a run seen here comes
    // with its own start time and not the one before it.
    const Clock::time_point since{Clock::duration(worker.since.load())};
    if (Clock::now() - since < kHangLimit) return;
    std::fprintf(stderr,
                 "run %zu of seed %llu: %s: has not ended after %lld s; replay: "
                 "k36-link-soak --seed %llu --replay %zu\n",
                 run, static_cast<unsigned long long>(m_seed),
                 describe(drawRun(m_seed, run)).c_str(), static_cast<long long>(kHangLimit.count()),
                 static_cast<unsigned long long>(m_seed), run);
    std::fflush(stderr);
    // A hung worker cannot be joined, so the process ends at once with status 1, without
    // destructors; stderr is flushed first because std::_Exit does not flush streams.
    std::_Exit(1);
  }

  std::uint64_t m_seed;
  std::vector<WorkerState>& m_workers;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_done = false;
  std::thread m_thread;
};

}  // namespace

void runRange(std::uint64_t seed, std::size_t first, std::size_t last, std::size_t jobs,
              const SoakBench& bench, SoakTally& tally) {
  // Each next++ hands a distinct number to one worker, so every run from first to last - 1 is done
  // exactly once; the counter may climb past last as the workers stop.
  std::atomic<std::size_t> next{first};
  std::vector<WorkerState> workers(jobs);
  std::mutex printing;
  const Watchdog watchdog(seed, workers);
  std::vector<std::thread> threads;
  for (std::size_t copy = 0; copy < jobs; ++copy) {
    threads.emplace_back([&, copy] {
      WorkerState& worker = workers[copy];
      for (std::size_t run = next++; run < last; run = next++) {
        const RunPlan plan = drawRun(seed, run);
        worker.since = Clock::now().time_since_epoch().count();
        worker.run = run;
        const RunResult result = performRun(plan, bench, copy);
        // Cleared before judging and tallying, so the time those take is never counted toward
        // kHangLimit.
        worker.run = kIdle;
        const std::optional<std::string> broken = brokenPromise(plan, result);
        tally.add(plan, result, !broken);
        if (!broken) continue;
        // The lock covers only the printing, so lines from different workers do not interleave;
        // the tally guards itself with its own mutex.
        const std::lock_guard<std::mutex> lock(printing);
        std::fprintf(stderr, "%s\n", broken->c_str());
        std::fflush(stderr);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
}

}  // namespace k36::soak
