// Drawing a run: every choice comes from a generator seeded with the seed
// and the run's number, so a run can be replayed on its own.
#include "fault_plan.h"

#include <random>

#include "device/device_query.h"
#include "device/image_telegram.h"
#include "device/serial_port.h"

namespace k36::soak {
namespace {

using std::chrono::milliseconds;

// A firmware text as the stamp states it, and whether that firmware wants the preparation
// exchange.
struct Firmware {
  const char* text;
  bool preparation;
};
// A blank before the number is still the number.
constexpr Firmware kFirmwares[] = {{"1.3", false}, {"1.5", true}, {" 1.4", true}};

// How far short of its time-out a slow answer comes.
constexpr long long kSlowMarginLeast = 150;
// A slow answer's delay is its time-out less a margin drawn from 150 to 400 ms.
constexpr long long kSlowMarginMost = 400;

// Every random choice of a run goes through one Draw. Because drawRun draws in a fixed order, the
// same seed and run always give the same plan.
class Draw {
 public:
  Draw(std::uint64_t seed, std::size_t run) {
    // seed_seq takes 32-bit values, so the seed and the run number are each split into low and
    // high halves, letting both halves shape the generator.
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                           static_cast<std::uint32_t>(run),
                           static_cast<std::uint32_t>(static_cast<std::uint64_t>(run) >> 32)};
    m_generator.seed(sequence);
  }
  // A number from least to most, both included.
  std::size_t between(std::size_t least, std::size_t most) {
    // least must not exceed most; between(3, 3) always gives 3.
    return std::uniform_int_distribution<std::size_t>(least, most)(m_generator);
  }
  // True with a chance of 1 in in: chance(2) is true about half the time.
  bool chance(std::size_t in) { return between(1, in) == 1; }

 private:
  std::mt19937_64 m_generator;
};

// The firmware is drawn before the fault details, because the hang-up, slow-answer and storm draws
// depend on whether it wants preparation.
void drawFirmware(Draw& draw, RunPlan& plan) {
  const bool needsPreparation =
      plan.operation == Operation::Transfer && plan.fault == FaultKind::ShortPreparation;
  std::size_t pick = draw.between(0, std::size(kFirmwares) - 1);
  // A ShortPreparation transfer needs a firmware that asks for preparation. If the first pick is
  // "1.3", a second draw picks index 1 or 2, both of which want it. Only this case costs an extra
  // draw.
  if (needsPreparation && !kFirmwares[pick].preparation) pick = draw.between(1, 2);
  plan.firmware = kFirmwares[pick].text;
  // The plan keeps the text for describe; the stamp options carry it to the simulator.
  plan.stamp.firmware = plan.firmware;
}

void drawHangUp(Draw& draw, RunPlan& plan) {
  // An information run hangs up inside its answers, counted together: identification bytes first,
  // then bootware bytes.
  if (plan.operation == Operation::Information) {
    plan.hangUp = HangUpPlace::Answers;
    plan.stamp.hangUpInAnswer = draw.between(0, kIdentificationSize + kBootwareReplySize - 1);
  } else {
    // The four places are equally likely, but place 1 counts only with a preparing firmware;
    // otherwise it falls to the telegram like places 2 and 3.
    const std::size_t place = draw.between(0, 3);
    if (place == 0) {
      plan.hangUp = HangUpPlace::Identification;
      plan.stamp.hangUpInAnswer = draw.between(0, kIdentificationSize - 1);
    } else if (place == 1 && wantsPreparation(plan.firmware)) {
      plan.hangUp = HangUpPlace::Preparation;
      // Answer bytes are counted across answers, so a hang-up in the preparation is offset past
      // the identification's bytes.
      plan.stamp.hangUpInAnswer = kIdentificationSize + draw.between(0, kPreparationReplySize - 1);
    } else {
      plan.hangUp = HangUpPlace::Telegram;
      // Telegram bytes count from 1: a value of 1 kills the line after the first byte.
      plan.stamp.hangUpAfter = draw.between(1, kTelegramSize);
    }
  }
  // Only the telegram branch sets hangUpAfter, so the other branches report a count of answer
  // bytes.
  plan.detail =
      plan.stamp.hangUpAfter
          ? "line dead after telegram byte " + std::to_string(*plan.stamp.hangUpAfter)
          : "line dead after " + std::to_string(*plan.stamp.hangUpInAnswer) + " answer bytes";
}

void drawSlowAnswer(Draw& draw, RunPlan& plan) {
  // Pairs an answer's name and size with a pointer to the SimOptions member that delays it, so one
  // path can slow either answer.
  struct Answer {
    const char* name;
    std::size_t size;
    milliseconds sim::SimOptions::*delay;
  };
  const Answer identification{"identification", kIdentificationSize,
                              &sim::SimOptions::slowIdentification};
  const Answer second =
      plan.operation == Operation::Information
          ? Answer{"bootware", kBootwareReplySize, &sim::SimOptions::slowBootware}
          : Answer{"preparation", kPreparationReplySize, &sim::SimOptions::slowPreparation};
  // A transfer on firmware that wants no preparation never asks a second answer, so only the
  // identification can be slowed.
  const bool secondAsked =
      plan.operation == Operation::Information || wantsPreparation(plan.firmware);
  // chance runs only when secondAsked holds, so the number of draws depends on the firmware, which
  // the seed still fixes.
  const Answer& slowed = secondAsked && draw.chance(2) ? second : identification;
  const milliseconds timeOut = readTimeout(slowed.size);
  // The answer comes late but within its time-out: a time-out of 1000 ms with a margin of 250
  // gives 750 ms.
  const milliseconds delay =
      timeOut -
      milliseconds(static_cast<long long>(draw.between(kSlowMarginLeast, kSlowMarginMost)));
  // The member pointer sets only the chosen answer's delay.
  plan.stamp.*slowed.delay = delay;
  plan.detail = std::string(slowed.name) + " answer after " + std::to_string(delay.count()) +
                " ms of its " + std::to_string(timeOut.count()) + " ms time-out";
}

// A storm strikes inside an exchange: a question of the information, or
// the telegram, where the stamp's buffer fills. One that held the line
// through the check before the telegram would end the transfer as "output
// held", which is what that check is for; the Xoff-held fault covers it.
void drawStorm(Draw& draw, RunPlan& plan) {
  sim::SimOptions& stamp = plan.stamp;
  // From 2 to 40 Xoff/Xon pulses, each holding the line for 2 to 20 ms.
  stamp.xoffStorm = draw.between(2, 40);
  stamp.stormHold = milliseconds(static_cast<long long>(draw.between(2, 20)));
  if (plan.operation == Operation::Information) {
    // An information run's storm starts at a byte from 1 to twice the identification question's
    // size.
    stamp.stormFrom = draw.between(1, 2 * kIdentifyCommand.size());
  } else {
    // The identification's question, and the preparation's with its ACK.
    const std::size_t preparation = kPrepareCommand.size() + sizeof kAcknowledge;
    // The bytes before the telegram are the identification question plus, with preparation, its
    // command and ACK. The storm starts at one of the telegram's bytes after them.
    const std::size_t beforeTelegram =
        kIdentifyCommand.size() + (wantsPreparation(plan.firmware) ? preparation : 0);
    stamp.stormFrom = beforeTelegram + draw.between(1, kTelegramSize);
  }
  plan.detail = std::to_string(stamp.xoffStorm) + " pulses of " +
                std::to_string(stamp.stormHold.count()) + " ms from byte " +
                std::to_string(stamp.stormFrom);
}

// Only the storm, hang-up, slow-answer and stray-bytes faults draw further numbers and set detail;
// the others set one flag.
void drawFault(Draw& draw, RunPlan& plan) {
  sim::SimOptions& stamp = plan.stamp;
  switch (plan.fault) {
    case FaultKind::None:
      break;
    case FaultKind::Silence:
      stamp.silent = true;
      break;
    case FaultKind::ShortIdentification:
      stamp.shortIdentification = true;
      break;
    case FaultKind::GarbledIdentification:
      stamp.garbage = true;
      break;
    case FaultKind::XoffHeld:
      stamp.xoffHeld = true;
      break;
    case FaultKind::XoffStorm:
      drawStorm(draw, plan);
      break;
    case FaultKind::HangUp:
      drawHangUp(draw, plan);
      break;
    case FaultKind::SlowAnswer:
      drawSlowAnswer(draw, plan);
      break;
    case FaultKind::ShortPreparation:
      stamp.shortPreparation = true;
      break;
    case FaultKind::StrayBytes:
      // From 1 to 12 stray bytes.
      stamp.strayBytes = draw.between(1, 12);
      plan.detail = std::to_string(stamp.strayBytes) + " stray bytes before every answer";
      break;
  }
}

}  // namespace

const char* faultName(FaultKind kind) {
  // Names are indexed by the enum's value, so their order must follow FaultKind.
  static constexpr std::array<const char*, kFaultKindCount> kNames = {
      "none",           "silence", "short identification", "garbled identification", "Xoff held",
      "Xoff/Xon storm", "hang-up", "slow answer",          "1634-byte preparation",  "stray bytes"};
  return kNames[static_cast<std::size_t>(kind)];
}

// An exact text match: "1.4" without its blank, like any unlisted firmware, wants no preparation.
bool wantsPreparation(const std::string& firmware) {
  for (const Firmware& known : kFirmwares)
    if (firmware == known.text) return known.preparation;
  return false;
}

RunPlan drawRun(std::uint64_t seed, std::size_t run) {
  Draw draw(seed, run);
  RunPlan plan;
  plan.seed = seed;
  plan.run = run;
  // Information is drawn 1 time in 3 (value 0 of 0 to 2) and transfer 2 times in 3.
  plan.operation = draw.between(0, 2) == 0 ? Operation::Information : Operation::Transfer;
  // Every fault is equally likely; the cast relies on the enumerators running 0 to kFaultKindCount
  // - 1.
  plan.fault = static_cast<FaultKind>(draw.between(0, kFaultKindCount - 1));
  // Draws come in a fixed order: operation, fault, firmware, then the fault's details. Reordering
  // them would change every replayed run.
  drawFirmware(draw, plan);
  drawFault(draw, plan);
  return plan;
}

std::string describe(const RunPlan& plan) {
  std::string text = plan.operation == Operation::Transfer ? "transfer" : "information";
  text += ", firmware \"" + plan.firmware + "\", " + faultName(plan.fault);
  // The fault's parameters are added in parentheses only when it set any.
  if (!plan.detail.empty()) text += " (" + plan.detail + ")";
  return text;
}

}  // namespace k36::soak
