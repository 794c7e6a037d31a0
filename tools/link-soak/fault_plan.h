// One run of the soak, drawn from the seed and the run's number alone: the
// operation, the stamp's firmware, the fault and the simulator options that
// bring it about. The same seed and number always draw the same run.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "k36-sim/sim_options.h"

namespace k36::soak {

enum class Operation { Transfer, Information };

enum class FaultKind {
  None,
  Silence,
  ShortIdentification,
  GarbledIdentification,
  XoffHeld,
  XoffStorm,
  HangUp,
  SlowAnswer,
  ShortPreparation,
  StrayBytes,
};
inline constexpr std::size_t kFaultKindCount = 10;

const char* faultName(FaultKind kind);

// Where a hang-up strikes.
enum class HangUpPlace { None, Identification, Preparation, Telegram, Answers };

struct RunPlan {
  std::uint64_t seed = 0;
  std::size_t run = 0;
  Operation operation = Operation::Transfer;
  std::string firmware;  // as the stamp states it, " 1.4" with its blank
  FaultKind fault = FaultKind::None;
  HangUpPlace hangUp = HangUpPlace::None;
  sim::SimOptions stamp;
  std::string detail;  // the fault's parameters in words; empty when it has none
};

RunPlan drawRun(std::uint64_t seed, std::size_t run);

// "transfer, firmware 1.5, hang-up (line dead after telegram byte 845)".
std::string describe(const RunPlan& plan);

// Whether the stamp's firmware, as the run drew it, wants the preparation
// exchange: from 1.4 on.
bool wantsPreparation(const std::string& firmware);

}  // namespace k36::soak
