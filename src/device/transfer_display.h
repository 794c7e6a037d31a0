// What a window shows for a transfer's outcome, by the numbers of the
// language module's texts: both windows show the same, each in its own way
// and in the user's language.
#pragma once

#include <optional>
#include <string>

#include "device/transfer_outcome.h"
#include "model/string_table.h"

namespace k36 {

// A message box before the failure line: its text (with one placeholder for
// value) and, always, the caption "Fehler" and the error icon.
struct TransferBox {
  int text = 0;
  std::string value;
};

struct TransferDisplay {
  // 0 when the dialog closes: with OK after Sent, at once after Cancelled.
  int failureText = 0;
  std::optional<TransferBox> box;
  // The note below the failure line on how to get access to a port.
  bool accessHint = false;
};

// portName is the port the run used, which the port boxes name.
TransferDisplay transferDisplay(const TransferOutcome& outcome, const std::string& portName);

// The box's text in the module's words (Windows-1252), its value filled in.
std::string transferBoxText(const TransferBox& box, const StringTable& strings);

}  // namespace k36
