// Kills a child that repeats one operation at random moments and judges the
// user's files after each kill.
#pragma once

#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace k36::crash {

using Operation = std::function<void(unsigned round)>;
using LossCheck = std::function<std::vector<std::string>()>;

struct KillTally {
  int kills = 0;
  int losses = 0;
  std::chrono::microseconds typicalDuration{0};
  std::vector<std::string> firstLosses;  // what the first few losses left
};

// The median time of one operation, measured over an even number of rounds
// so every file ends at the version it started with.
std::chrono::microseconds measureTypicalDuration(const Operation& operation);

// Runs `kills` children. Each repeats the operation from round 0 on and says
// when its first round is through; it is then killed after a random delay
// within the typical duration, so the kills fall all over the operation.
// After each kill `check` lists what was lost; `restore` puts the files back
// after a loss. A child that could not be started or ended on its own ends
// the run early with tally.kills below `kills`.
KillTally killRepeatedly(const Operation& operation, int kills, std::mt19937& random,
                         const LossCheck& check, const std::function<void()>& restore);

}  // namespace k36::crash
