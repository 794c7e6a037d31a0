// Forking, killing and judging.
#include "kill_loop.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace k36::crash {
namespace {

// An even count of rounds; its median is taken at index 10.
constexpr int kMeasuredRounds = 20;
// Only the first three losses' descriptions are kept. Later losses are only counted.
constexpr std::size_t kLossesKept = 3;

// The child's loop. After round 0 it writes one byte to say it has started; if that write fails,
// _exit(2) leaves at once without running exit handlers.
[[noreturn]] void repeatForever(const Operation& operation, int ready) {
  for (unsigned round = 0;; ++round) {
    operation(round);
    if (round == 0 && ::write(ready, "x", 1) != 1) ::_exit(2);
  }
}

// The child's id once its first round is through, or -1.
pid_t startChild(const Operation& operation) {
  // The pipe carries the single started byte from child to parent.
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ready[0]);
    repeatForever(operation, ready[1]);
  }
  ::close(ready[1]);
  char byte = 0;
  // Blocks until the child's first round is through. Fails when fork returned -1 or when the read
  // gets end of file instead of the byte.
  const bool started = child > 0 && ::read(ready[0], &byte, 1) == 1;
  ::close(ready[0]);
  // A child that is running but never reported a start is killed and reaped, so it is not left
  // behind.
  if (!started && child > 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
  }
  return started ? child : -1;
}

// Whether the child died of the kill, not of something of its own.
bool killChild(pid_t child) {
  ::kill(child, SIGKILL);
  int status = 0;
  // Reaping the child also confirms it was this child that ended. Any other result counts as a
  // failed kill.
  if (::waitpid(child, &status, 0) != child) return false;
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace

std::chrono::microseconds measureTypicalDuration(const Operation& operation) {
  using Clock = std::chrono::steady_clock;
  std::vector<Clock::duration> durations;
  for (int round = 0; round < kMeasuredRounds; ++round) {
    const auto start = Clock::now();
    operation(static_cast<unsigned>(round));
    durations.push_back(Clock::now() - start);
  }
  // nth_element places the element that belongs at index 10 there, without sorting the rest. With
  // 20 rounds this is the upper of the two middle values.
  std::nth_element(durations.begin(), durations.begin() + kMeasuredRounds / 2, durations.end());
  return std::chrono::duration_cast<std::chrono::microseconds>(durations[kMeasuredRounds / 2]);
}

KillTally killRepeatedly(const Operation& operation, int kills, std::mt19937& random,
                         const LossCheck& check, const std::function<void()>& restore) {
  KillTally tally;
  tally.typicalDuration = measureTypicalDuration(operation);
  // Delays are drawn uniformly from 0 to the typical duration, with the upper bound at least 1 µs.
  // A 3 ms operation gives kills anywhere from 0 to 3000 µs after the first round.
  std::uniform_int_distribution<long long> delay(
      0, std::max<long long>(tally.typicalDuration.count(), 1));
  for (int i = 0; i < kills; ++i) {
    const pid_t child = startChild(operation);
    // Stopping early leaves tally.kills below `kills`. The caller checks for that.
    if (child < 0) break;
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    if (!killChild(child)) break;
    ++tally.kills;
    const std::vector<std::string> lost = check();
    // No loss means the files need no restore before the next child.
    if (lost.empty()) continue;
    ++tally.losses;
    if (tally.firstLosses.size() < kLossesKept) tally.firstLosses.push_back(lost.front());
    // After a loss, the files are restored so the next kill is judged from a known state.
    restore();
  }
  return tally;
}

}  // namespace k36::crash
