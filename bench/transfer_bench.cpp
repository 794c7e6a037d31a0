// Times `k36 send` against the simulated stamp paced at 9600 baud, and sets
// the time against the wire time of the bytes exchanged: how much the
// program adds to what the line itself costs.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "k36-sim/simulator_thread.h"
#include "support/imprint_files.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Each byte costs 10 bits on the line, so at 9600 baud one byte takes 10 / 9600 s, about 1.04 ms.
constexpr double kBitsPerByte = 10.0;  // start bit, 8 data bits, stop bit
constexpr double kBaud = 9600.0;
constexpr std::size_t kTelegramBytes = 1631;
constexpr std::size_t kIdentificationBytes = 2 + 14;
constexpr std::size_t kPreparationBytes = 2 + 1635 + 1;
// How long measure waits, after k36 send has ended, for the stamp to count the telegram as
// accepted.
constexpr std::chrono::seconds kAcceptLimit{30};

// Both times count from the same start, just before k36 send is spawned, and delivered is read
// after exited, so it is never the smaller.
struct Measurement {
  double exited = 0;     // until k36 send had ended
  double delivered = 0;  // until the stamp had taken the whole telegram
  bool ok = false;
};

// For the first case, 1631 + 16 = 1647 bytes take 1647 × 10 / 9600 ≈ 1.716 s. With preparation,
// 1647 + 1638 = 3285 bytes take about 3.422 s.
double wireSeconds(bool preparation) {
  const std::size_t bytes =
      kTelegramBytes + kIdentificationBytes + (preparation ? kPreparationBytes : 0);
  return static_cast<double>(bytes) * kBitsPerByte / kBaud;
}

// Runs k36 send; its progress lines go to /dev/null. The exit status, or -1.
int runSend(const std::string& file, const std::string& port) {
  // posix_spawn does not search PATH, so argv[0] must already be the tool's full path.
  std::vector<std::string> words = {K36_TOOL_PATH, "send", file, "--port", port};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  // Returns -1 when the spawn fails, when waitpid does not return this child, or when the child
  // ended by a signal rather than by exit.
  if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Each call starts its own paced simulator, so every run meets a fresh stamp. When it is not
// ready, the result keeps ok false and both times 0.
Measurement measure(const std::string& file, const char* firmware) {
  k36::sim::SimOptions options;
  options.firmware = firmware;
  options.pace = true;
  k36::sim::SimulatorThread stamp(options);
  Measurement result;
  if (!stamp.ready()) {
    std::fprintf(stderr, "k36-sim: %s\n", stamp.error().c_str());
    return result;
  }
  const Clock::time_point start = Clock::now();
  const int status = runSend(file, stamp.slavePath());
  result.exited = Seconds(Clock::now() - start).count();
  // Exactly one accepted telegram is expected, since each simulator serves one send.
  const bool accepted = stamp.report().waitFor(
      [](const k36::sim::SimCounts& seen) { return seen.telegramsAccepted == 1; }, kAcceptLimit);
  result.delivered = Seconds(Clock::now() - start).count();
  // A run counts as good only when the tool exited with 0 and the stamp took the telegram within
  // the limit.
  result.ok = status == 0 && accepted;
  return result;
}

// Returns an empty path when the temporary folder cannot be made. The file sits alone in a fresh
// folder, so main can remove the file and then the folder.
std::string writeImprints() {
  char folder[] = "/tmp/k36-bench-XXXXXX";
  if (!mkdtemp(folder)) return {};
  const std::string file = std::string(folder) + "/bench.pce";
  std::ofstream(file, std::ios::binary) << k36::test::kExampleSet;
  return file;
}

}  // namespace

int main(int argc, char** argv) {
  // A RUNS argument that is not a number gives atoi 0, which becomes 1 run; without the argument
  // there are 3.
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const std::string file = writeImprints();
  if (file.empty()) {
    std::perror("k36_transfer_bench: temporary folder");
    return 1;
  }
  std::printf("%-9s %4s %10s %12s %10s %7s\n", "firmware", "run", "k36 exit", "delivered",
              "wire time", "ratio");
  bool allOk = true;
  struct Firmware {
    const char* version;
    bool preparation;  // from 1.4 on
  };
  for (const Firmware& firmwareCase : {Firmware{"1.3", false}, Firmware{"1.5", true}}) {
    const char* firmware = firmwareCase.version;
    const double wire = wireSeconds(firmwareCase.preparation);
    double total = 0;
    for (int run = 1; run <= runs; ++run) {
      const Measurement m = measure(file, firmware);
      allOk = allOk && m.ok;
      // The mean is taken over the delivered times, not the exit times.
      total += m.delivered;
      // The ratio divides delivered by wire time; for example, 2.0 s delivered against 1.716 s
      // gives 1.166.
      std::printf("%-9s %4d %9.3fs %11.3fs %9.3fs %7.3f%s\n", firmware, run, m.exited, m.delivered,
                  wire, m.delivered / wire, m.ok ? "" : "  FAILED");
    }
    std::printf("%-9s %4s %10s %11.3fs %9.3fs %7.3f\n", firmware, "mean", "", total / runs, wire,
                total / runs / wire);
  }
  std::remove(file.c_str());
  // The folder is removed after the file; remove fails on a folder that is not empty.
  std::remove(file.substr(0, file.rfind('/')).c_str());
  return allOk ? 0 : 1;
}
