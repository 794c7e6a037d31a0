// k36-crash-safety: kills processes that store imprints, save the settings
// and run Save As at random moments, and checks after every kill that the
// user's files hold the old or the new content and load whole.
//
//   k36-crash-safety [--kills N] [--seed S]
//
// N kills per kind (default 200). Exit 0 when nothing was lost, 1 when
// something was, 2 on a usage error or when the run could not be set up.
#include <cstdio>
#include <exception>
#include <iostream>
#include <random>
#include <string>

#include "kill_loop.h"
#include "storage/left_temporaries.h"
#include "test_home.h"
#include "user_data.h"
#include "workload.h"

namespace {

using namespace k36::crash;

// 200 kills per kind; the seed comes from std::random_device unless given.
struct Options {
  int kills = 200;
  unsigned seed = std::random_device{}();
};

// Every option takes its value from the next argument. A trailing option without a value, an
// unknown name or a value that stoi or stoul throws on all fail the parse. "--kills 0" parses but
// fails the final positive check.
bool parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (i + 1 >= argc) return false;
    const std::string value = argv[++i];
    try {
      if (name == "--kills")
        options.kills = std::stoi(value);
      else if (name == "--seed")
        options.seed = static_cast<unsigned>(std::stoul(value));
      else
        return false;
    } catch (const std::exception&) {
      return false;
    }
  }
  return options.kills > 0;
}

// The duration is stored in µs and printed in ms, so 1500 µs shows as 1.50. stdout is flushed
// before the loss lines go to stderr, so the two streams keep their order when combined.
void report(const char* kind, const KillTally& tally) {
  std::printf("%-14s kills: %d, losses: %d  (typical duration %.2f ms)\n", kind, tally.kills,
              tally.losses, static_cast<double>(tally.typicalDuration.count()) / 1000.0);
  std::fflush(stdout);
  for (const std::string& loss : tally.firstLosses)
    std::fprintf(stderr, "  lost: %s\n", loss.c_str());
}

int run(const Options& options) {
  TestHome home;
  const UserFiles files = locateUserFiles(home.path());
  Workload workload(files);
  // Empty when the operations already fail without any kill. Losses could then not be told apart,
  // so the run ends with 2.
  const auto expected = prepareUserData(files, workload);
  if (!expected) {
    std::cerr << "k36-crash-safety: the operations do not work without kills\n";
    return 2;
  }
  std::printf("seed %u, %d kills per kind\n", options.seed, options.kills);
  std::mt19937 random(options.seed);
  // Both lambdas capture files and expected by reference; they live until run returns.
  const LossCheck check = [&] { return findLosses(files, *expected); };
  const auto restore = [&] { restoreVersionZero(files, *expected); };

  // The three kinds run in this order and draw their delays from one generator seeded once.
  const struct {
    const char* name;
    Operation operation;
  } kinds[] = {
      {"store imprint", [&](unsigned round) { workload.storeImprint(round); }},
      {"save settings", [&](unsigned round) { workload.saveSettings(round); }},
      {"save as", [&](unsigned round) { workload.saveAs(round); }},
  };
  KillTally total;
  for (const auto& kind : kinds) {
    const KillTally tally = killRepeatedly(kind.operation, options.kills, random, check, restore);
    report(kind.name, tally);
    total.kills += tally.kills;
    total.losses += tally.losses;
    // Fewer kills than asked means killRepeatedly stopped early, so this kind's result is
    // incomplete and the run ends with 2.
    if (tally.kills < options.kills) {
      std::cerr << "k36-crash-safety: a child of \"" << kind.name
                << "\" could not be started or ended on its own\n";
      return 2;
    }
  }
  std::printf("total          kills: %d, losses: %d\n", total.kills, total.losses);
  // Temporary files are counted before and after removeLeftTemporaries runs on the working copy
  // and settings paths, showing what that clean-up removes.
  const LeftTemporaries left = countLeftTemporaries(files);
  k36::removeLeftTemporaries(files.workingCopy, files.settings);
  const LeftTemporaries afterStart = countLeftTemporaries(files);
  std::printf(
      "temporary files left behind by the kills: %d beside the working copy and the "
      "settings, %d beside the Save As target\n",
      left.programFolders, left.targetFolder);
  std::printf(
      "after the start's clean-up: %d beside the working copy and the settings, %d beside "
      "the Save As target\n",
      afterStart.programFolders, afterStart.targetFolder);
  // Exit 1 if any kind lost data, otherwise 0.
  return total.losses > 0 ? 1 : 0;
}

}  // namespace

// A usage error and any exception escaping run both end with 2, so they are not mistaken for a
// loss.
int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    std::cerr << "usage: k36-crash-safety [--kills N] [--seed S]\n";
    return 2;
  }
  try {
    return run(options);
  } catch (const std::exception& e) {
    std::cerr << "k36-crash-safety: " << e.what() << "\n";
    return 2;
  }
}
