// What became of a transfer, as a value: why it ended, the imprint the stamp
// cannot hold, the port's failure. The window and k36 put it into words.
#pragma once

#include "platform/serial_error.h"

namespace k36 {

enum class TransferReason {
  Sent,
  Cancelled,           // the user cancelled the port dialog; nothing to show
  NotConnected,        // no port answered the identification
  Unreadable,          // the working copy is missing, unreadable or no imprint file
  MissingLines,        // the working copy holds fewer than eight section lines
  TooManyDescriptors,  // imprint needs descriptors, more than the stamp holds
  PortMissing,         // the port of the preparation exchange cannot be probed
  PortNotOpened,       // ... exists but cannot be opened
  Failed,              // the port or the stamp failed during the exchange
};

struct TransferOutcome {
  TransferReason reason = TransferReason::Sent;
  int imprint = 0;      // TooManyDescriptors: the imprint, 1..4
  int descriptors = 0;  // TooManyDescriptors: how many it would need
  // Why the port failed, for NotConnected and the port reasons; None else.
  platform::SerialError portError;

  bool sent() const { return reason == TransferReason::Sent; }
};

}  // namespace k36
