// What the program promises for a run: the outcomes it may end in, in the
// words the soak reports them with.
//
// Outcomes: "accepted" (the stamp took the image, with the preparation its
// firmware wants; or the information shows what the stamp said), "no
// answer: R" (the identification before a transfer failed), "refused: R"
// (the transfer failed), "failed: R" (the information query failed), where R
// is the reason the port gave; and "sent, not taken" for a transfer whose
// last write went out whole while the stamp's line died under it: no
// acknowledgement is read, so nothing can tell it from a success. A line
// that dies with the last write may also fail it ("refused: hung up"),
// whether or not the stamp took the telegram.
#pragma once

#include <string>
#include <vector>

#include "fault_plan.h"
#include "platform/serial_error.h"

namespace k36::soak {

std::vector<std::string> promisedOutcomes(const RunPlan& plan);

// The reason as the outcomes word it: "read timed out", "hung up", ...
std::string reasonName(platform::SerialErrorKind kind);

}  // namespace k36::soak
