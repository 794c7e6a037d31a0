// Times the Windows window program's start from CreateProcess to the first
// paint of its splash and of its main window, against an empty dialog of the
// main window's size started the same way: how much the program adds to what
// a dialog itself costs. Runs under wine (scripts/windows-bench) or on Windows.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/unique_handle.h"
#include "winui/start_measurement.h"

namespace {

using k36::platform::UniqueHandle;

constexpr DWORD kPaintLimitMs = 30'000;
constexpr DWORD kExitLimitMs = 10'000;
constexpr int kDefaultRuns = 10;

struct Contender {
  const char* name;
  std::wstring path;
  int paints;  // the program paints its splash, then its main window
};

// A path given relative to this program's folder, made whole.
std::wstring besideThisProgram(const wchar_t* relative) {
  wchar_t self[MAX_PATH] = {};
  const DWORD length = ::GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path(self, length);
  path = path.substr(0, path.find_last_of(L'\\') + 1) + relative;
  std::replace(path.begin(), path.end(), L'/', L'\\');
  wchar_t full[MAX_PATH] = {};
  ::GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
  return full;
}

double secondsSince(const LARGE_INTEGER& started) {
  LARGE_INTEGER now{};
  LARGE_INTEGER frequency{};
  ::QueryPerformanceCounter(&now);
  ::QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart - started.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

// Seconds from the process start to each first paint the contender reports;
// nothing when a report did not come in time or the contender did not then
// end by itself with status 0.
std::optional<std::vector<double>> timeStart(const Contender& contender, HANDLE painted) {
  std::wstring commandLine = L"\"" + contender.path + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  LARGE_INTEGER begin{};
  ::QueryPerformanceCounter(&begin);
  if (!::CreateProcessW(contender.path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &startup, &started))
    return std::nullopt;
  const UniqueHandle process(started.hProcess);
  const UniqueHandle thread(started.hThread);
  std::vector<double> times;
  const HANDLE awaited[] = {painted, process.get()};
  while (static_cast<int>(times.size()) < contender.paints) {
    // A contender that ends before it reports ends the wait as well.
    if (::WaitForMultipleObjects(2, awaited, FALSE, kPaintLimitMs) != WAIT_OBJECT_0) {
      ::TerminateProcess(process.get(), 1);
      return std::nullopt;
    }
    times.push_back(secondsSince(begin));
  }
  DWORD status = 1;
  if (::WaitForSingleObject(process.get(), kExitLimitMs) != WAIT_OBJECT_0) {
    ::TerminateProcess(process.get(), 1);
    return std::nullopt;
  }
  ::GetExitCodeProcess(process.get(), &status);
  if (status != 0) return std::nullopt;
  return times;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

// k36_win_start_bench [RUNS]: RUNS timed starts of each, in turns, after one
// untimed start of each.
int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : kDefaultRuns;
  if (runs < 1 || argc > 2) {
    std::fprintf(stderr, "usage: k36_win_start_bench [RUNS]\n");
    return 2;
  }
  const std::wstring eventName =
      L"Local\\k36-start-bench-" + std::to_wstring(::GetCurrentProcessId());
  const UniqueHandle painted(::CreateEventW(nullptr, FALSE, FALSE, eventName.c_str()));
  if (!painted.valid() ||
      !::SetEnvironmentVariableW(k36::winui::StartMeasurement::kVariable, eventName.c_str())) {
    std::fprintf(stderr, "k36_win_start_bench: no event to be told of paints\n");
    return 1;
  }
  const Contender bare{"bare dialog", besideThisProgram(K36_BARE_DIALOG_PATH), 1};
  const Contender program{"program", besideThisProgram(K36_PROGRAM_PATH), 2};

  // The program's first start makes its working copy; both warm the caches.
  for (const Contender* contender : {&bare, &program})
    if (!timeStart(*contender, painted.get())) {
      std::fprintf(stderr, "k36_win_start_bench: the %s did not report its first paint\n",
                   contender->name);
      return 1;
    }

  std::vector<double> bareTimes;
  std::vector<double> splashTimes;
  std::vector<double> mainTimes;
  std::printf("%6s  %12s  %8s  %12s\n", "run", "bare dialog", "splash", "main window");
  for (int run = 1; run <= runs; ++run) {
    const std::optional<std::vector<double>> b = timeStart(bare, painted.get());
    const std::optional<std::vector<double>> p = timeStart(program, painted.get());
    if (!b || !p) {
      std::fprintf(stderr, "k36_win_start_bench: run %d: the %s did not report its first paint\n",
                   run, !b ? bare.name : program.name);
      return 1;
    }
    bareTimes.push_back(b->front());
    splashTimes.push_back(p->front());
    mainTimes.push_back(p->back());
    std::printf("%6d  %10.3f s  %6.3f s  %10.3f s\n", run, b->front(), p->front(), p->back());
  }
  const double bareMedian = median(bareTimes);
  std::printf("%6s  %10.3f s  %6.3f s  %10.3f s\n", "median", bareMedian, median(splashTimes),
              median(mainTimes));
  std::printf("ratio splash / bare dialog: %.2f\n", median(splashTimes) / bareMedian);
  std::printf("ratio main window / bare dialog: %.2f\n", median(mainTimes) / bareMedian);
  return 0;
}
