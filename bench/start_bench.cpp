// Times the program's start from the process start to the main window's first
// paint, splash left out, against an empty Qt Widgets window of the same size
// started the same way: how much the program adds to what Qt itself costs.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
namespace fs = std::filesystem;

constexpr const char* kMeasurementVariable = "K36_START_MEASUREMENT_FD";
constexpr int kPaintLimitMs = 30'000;
constexpr auto kExitLimit = std::chrono::seconds(10);

struct Start {
  double seconds = 0;  // process start to first paint
  std::string size;    // "<width> <height>" as the window reported it
  bool ok = false;
};

// The variables the child gets besides the caller's: its own home and XDG
// folders below the benchmark's temporary folder, so no start touches the
// user's files, and a runtime folder per start, so no single-instance lock is
// left for the next start to meet.
std::vector<std::string> childEnvironment(const fs::path& home, const fs::path& runtime, int fd) {
  const std::vector<std::string> replaced = {
      "QT_QPA_PLATFORM=offscreen",
      "HOME=" + home.string(),
      "XDG_CONFIG_HOME=" + (home / ".config").string(),
      "XDG_DATA_HOME=" + (home / ".local/share").string(),
      "XDG_CACHE_HOME=" + (home / ".cache").string(),
      "XDG_RUNTIME_DIR=" + runtime.string(),
      "TMPDIR=" + runtime.string(),
      std::string(kMeasurementVariable) + "=" + std::to_string(fd),
  };
  std::vector<std::string> words;
  for (char** entry = environ; *entry; ++entry) {
    const std::string word = *entry;
    const std::string name = word.substr(0, word.find('=') + 1);
    const bool isReplaced = std::any_of(replaced.begin(), replaced.end(), [&](const auto& r) {
      return r.compare(0, name.size(), name) == 0;
    });
    if (!isReplaced) words.push_back(word);
  }
  words.insert(words.end(), replaced.begin(), replaced.end());
  return words;
}

std::vector<char*> pointers(std::vector<std::string>& words) {
  std::vector<char*> result;
  for (std::string& word : words) result.push_back(word.data());
  result.push_back(nullptr);
  return result;
}

// The first line from the descriptor, or nothing when none came in time.
std::optional<std::string> readLine(int fd) {
  std::string line;
  const Clock::time_point limit = Clock::now() + std::chrono::milliseconds(kPaintLimitMs);
  while (line.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(limit - Clock::now());
    pollfd watched{fd, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&watched, 1, static_cast<int>(left.count())) <= 0)
      return std::nullopt;
    char buffer[128];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got <= 0) return std::nullopt;
    line.append(buffer, static_cast<std::size_t>(got));
  }
  return line.substr(0, line.find('\n'));
}

// Waits for the child to close its window and end; one that hangs is killed.
bool reap(pid_t child) {
  const Clock::time_point limit = Clock::now() + kExitLimit;
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (Clock::now() > limit) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Start timeStart(std::vector<std::string> words, const fs::path& home, const fs::path& runtime) {
  Start result;
  fs::create_directories(runtime);
  fs::permissions(runtime, fs::perms::owner_all);
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return result;
  ::fcntl(pipeFds[0], F_SETFD, FD_CLOEXEC);
  std::vector<std::string> environment = childEnvironment(home, runtime, pipeFds[1]);
  std::vector<char*> argv = pointers(words);
  std::vector<char*> envp = pointers(environment);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  const Clock::time_point start = Clock::now();
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  if (spawned == 0) {
    const std::optional<std::string> line = readLine(pipeFds[0]);
    result.seconds = Seconds(Clock::now() - start).count();
    const std::string prefix = "first-paint ";
    if (line && line->compare(0, prefix.size(), prefix) == 0) {
      result.size = line->substr(prefix.size());
      std::replace(result.size.begin(), result.size.end(), 'x', ' ');
      result.ok = true;
    }
    result.ok = reap(child) && result.ok;
  }
  ::close(pipeFds[0]);
  fs::remove_all(runtime);
  return result;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::vector<std::string> bareCommand(const std::string& size) {
  std::vector<std::string> words = {K36_BARE_WINDOW_PATH};
  const std::size_t blank = size.find(' ');
  words.push_back(size.substr(0, blank));
  words.push_back(size.substr(blank + 1));
  return words;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  char folder[] = "/tmp/k36-start-bench-XXXXXX";
  if (!::mkdtemp(folder)) {
    std::perror("k36_start_bench: temporary folder");
    return 1;
  }
  const fs::path root = folder;
  const fs::path home = root / "home";
  fs::create_directories(home);
  const std::vector<std::string> program = {K36_PROGRAM_PATH};

  // One start of each first, untimed: the program's first start makes its
  // working copy, and both bring their libraries into the page cache.
  const Start warmUp = timeStart(program, home, root / "runtime");
  if (!warmUp.ok || !timeStart(bareCommand(warmUp.size), home, root / "runtime").ok) {
    std::fprintf(stderr, "k36_start_bench: a warm-up start did not paint and end\n");
    fs::remove_all(root);
    return 1;
  }
  std::printf("window %s\n", warmUp.size.c_str());
  std::vector<double> programTimes;
  std::vector<double> bareTimes;
  bool allOk = true;
  // Taken in turns, so a change in the machine's load falls on both alike.
  for (int run = 1; run <= runs; ++run) {
    const Start ours = timeStart(program, home, root / "runtime");
    const Start bare = timeStart(bareCommand(warmUp.size), home, root / "runtime");
    allOk = allOk && ours.ok && bare.ok;
    programTimes.push_back(ours.seconds);
    bareTimes.push_back(bare.seconds);
    std::printf("run %3d  program %7.3f s  bare %7.3f s%s\n", run, ours.seconds, bare.seconds,
                ours.ok && bare.ok ? "" : "  FAILED");
  }
  const double ourMedian = median(programTimes);
  const double bareMedian = median(bareTimes);
  std::printf("median   program %7.3f s  bare %7.3f s\n", ourMedian, bareMedian);
  std::printf("ratio %.2f\n", ourMedian / bareMedian);
  fs::remove_all(root);
  return allOk ? 0 : 1;
}
