// The outcome each fault leads to.
#include "promise.h"

#include "device/image_telegram.h"

namespace k36::soak {
namespace {

using platform::SerialErrorKind;

constexpr const char* kAccepted = "accepted";

std::string failure(const RunPlan& plan, SerialErrorKind reason) {
  return (plan.operation == Operation::Transfer ? "refused: " : "failed: ") + reasonName(reason);
}

std::string noAnswer(const RunPlan& plan, SerialErrorKind reason) {
  return (plan.operation == Operation::Transfer ? "no answer: " : "failed: ") + reasonName(reason);
}

// The telegram's last write is ETX and the check byte. A line that dies
// with it fails that write when the program is still waiting for the bytes
// to leave, and no write when they have left; either way nothing tells the
// program whether the stamp took them.
std::vector<std::string> hangUpOutcomes(const RunPlan& plan) {
  const std::string hungUp = failure(plan, SerialErrorKind::HungUp);
  switch (plan.hangUp) {
    case HangUpPlace::Identification:
      return {noAnswer(plan, SerialErrorKind::HungUp)};
    case HangUpPlace::Telegram:
      if (*plan.stamp.hangUpAfter == kTelegramSize) return {kAccepted, hungUp};
      if (*plan.stamp.hangUpAfter == kTelegramSize - 1) return {"sent, not taken", hungUp};
      break;
    case HangUpPlace::None:
    case HangUpPlace::Preparation:
    case HangUpPlace::Answers:
      break;
  }
  return {hungUp};
}

}  // namespace

std::string reasonName(SerialErrorKind kind) {
  switch (kind) {
    case SerialErrorKind::ReadTimedOut:
      return "read timed out";
    case SerialErrorKind::WriteTimedOut:
      return "write timed out";
    case SerialErrorKind::HungUp:
      return "hung up";
    case SerialErrorKind::OutputHeld:
      return "output held";
    case SerialErrorKind::NotFound:
      return "port gone";
    case SerialErrorKind::None:
      return "no reason";
    default:
      break;
  }
  return "port error " + std::to_string(static_cast<int>(kind));
}

std::vector<std::string> promisedOutcomes(const RunPlan& plan) {
  const bool transfer = plan.operation == Operation::Transfer;
  switch (plan.fault) {
    case FaultKind::None:
    case FaultKind::GarbledIdentification:
    case FaultKind::XoffStorm:
    case FaultKind::SlowAnswer:
    case FaultKind::StrayBytes:
      return {kAccepted};
    case FaultKind::Silence:
    case FaultKind::ShortIdentification:
      return {noAnswer(plan, SerialErrorKind::ReadTimedOut)};
    case FaultKind::XoffHeld:
      // The Xoff that comes when the image's port turns flow control on may
      // overtake the first write or stop the next one.
      if (transfer)
        return {failure(plan, SerialErrorKind::OutputHeld),
                failure(plan, SerialErrorKind::WriteTimedOut)};
      return {failure(plan, SerialErrorKind::WriteTimedOut)};
    case FaultKind::HangUp:
      return hangUpOutcomes(plan);
    case FaultKind::ShortPreparation:
      if (transfer) return {failure(plan, SerialErrorKind::ReadTimedOut)};
      return {kAccepted};
  }
  return {};
}

}  // namespace k36::soak
