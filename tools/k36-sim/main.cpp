// k36-sim: the stamp on a pseudo-terminal. Prints the port's path as its
// first line, then one line per event, until SIGTERM, SIGINT, the end of the
// process that started it, or the hang-up of --hangup-after.
#include <signal.h>
#include <sys/prctl.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "k36-sim/image_output.h"
#include "k36-sim/sim_options.h"
#include "k36-sim/simulator.h"
#include "k36_version.h"

namespace {

using k36::sim::SimEvent;
using k36::sim::SimOptions;
using k36::sim::Simulator;
using k36::sim::TelegramCheck;

constexpr int kExitUsage = 2;
constexpr int kExitFailure = 1;

std::atomic<const Simulator*> g_simulator{nullptr};

void stopOnSignal(int) {
  if (const Simulator* simulator = g_simulator.load()) simulator->requestStop();
}

void installStopHandlers() {
  struct sigaction action {};
  action.sa_handler = stopOnSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  // A test that reads the event lines may stop reading before the end.
  signal(SIGPIPE, SIG_IGN);
  // The process that started the simulator ending counts as SIGTERM.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
}

void printLine(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// Saves the image before the event line goes out, so whoever waits for the
// line finds the file complete.
void announce(const SimOptions& options, SimEvent event, const TelegramCheck* telegram) {
  const bool accepted = event == SimEvent::TelegramAccepted && telegram;
  std::string error;
  if (accepted && !options.saveImage.empty() &&
      !k36::sim::saveImageFile(options.saveImage, telegram->image, error)) {
    std::fprintf(stderr, "k36-sim: %s\n", error.c_str());
  }
  printLine(k36::sim::describeEvent(event, telegram));
  if (accepted && options.printImage)
    std::fputs(k36::sim::imageDump(telegram->image).c_str(), stdout);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  SimOptions options;
  std::string error;
  if (!k36::sim::parseSimOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::fprintf(stderr, "k36-sim: %s\n%s", error.c_str(), k36::sim::simUsage().c_str());
    return kExitUsage;
  }
  if (options.help) {
    std::fputs(k36::sim::simUsage().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("k36-sim %s\n", k36::kVersion);
    return 0;
  }
  Simulator simulator(options, [&options](SimEvent event, const TelegramCheck* telegram) {
    announce(options, event, telegram);
  });
  if (!simulator.ready()) {
    std::fprintf(stderr, "k36-sim: %s\n", simulator.error().c_str());
    return kExitFailure;
  }
  g_simulator = &simulator;
  installStopHandlers();
  printLine(simulator.slavePath());
  simulator.run();
  g_simulator = nullptr;
  if (!simulator.error().empty()) {
    std::fprintf(stderr, "k36-sim: %s\n", simulator.error().c_str());
    return kExitFailure;
  }
  return 0;
}
