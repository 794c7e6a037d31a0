// Runs of the soak side by side: most of a faulty run is waiting for a
// time-out, so several at a time keep thousands of runs to minutes. Each
// run has its own stamp and port, so they cannot meet.
#pragma once

#include <cstddef>
#include <cstdint>

#include "soak_run.h"
#include "soak_tally.h"

namespace k36::soak {

// A run that has not ended after this long hangs: the soak says which and
// stops the process.
inline constexpr std::chrono::seconds kHangLimit{120};

// Runs first to last - 1 of seed on jobs threads (the bench has a working
// copy for each), prints each broken promise
// on stderr as it comes and adds every run to tally.
void runRange(std::uint64_t seed, std::size_t first, std::size_t last, std::size_t jobs,
              const SoakBench& bench, SoakTally& tally);

}  // namespace k36::soak
