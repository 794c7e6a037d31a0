// What a window shows for each transfer outcome: the failure line, the box
// before it and the note on port access.
#include "device/transfer_display.h"

#include <gtest/gtest.h>

#include "shared/string_ids.h"

namespace k36 {
namespace {

// Only the reason and the port error's kind change from row to row; the imprint and descriptor
// count stay fixed for every outcome.
TransferOutcome outcomeOf(TransferReason reason,
                          platform::SerialErrorKind portError = platform::SerialErrorKind::None) {
  TransferOutcome outcome;
  outcome.reason = reason;
  outcome.imprint = 3;
  outcome.descriptors = 22;
  outcome.portError.kind = portError;
  return outcome;
}

// A failureText of 0 means no failure line, as for Sent and Cancelled. The access hint depends on
// the reason as well as on the port error: AccessDenied brings it with NotConnected but not with
// Failed.
TEST(TransferDisplayTest, EachOutcomeHasItsLineAndBox) {
  using Kind = platform::SerialErrorKind;
  struct Case {
    TransferOutcome outcome;
    int failureText;
    int boxText;  // 0: no box
    const char* boxValue;
    bool accessHint;
  };
  const Case cases[] = {
      {outcomeOf(TransferReason::Sent), 0, 0, "", false},
      {outcomeOf(TransferReason::Cancelled), 0, 0, "", false},
      {outcomeOf(TransferReason::NotConnected, Kind::ReadTimedOut), kStrNotConnected, 0, "", false},
      {outcomeOf(TransferReason::NotConnected, Kind::AccessDenied), kStrNotConnected, 0, "", true},
      {outcomeOf(TransferReason::Unreadable), kStrCannotReadFile, 0, "", false},
      {outcomeOf(TransferReason::MissingLines), kStrCannotReadFile, 0, "", false},
      {outcomeOf(TransferReason::TooManyDescriptors), kStrCannotReadFile, kStrTooManyDescriptors,
       "28", false},
      {outcomeOf(TransferReason::PortMissing, Kind::InUse), kStrError, kStrPortMissing, "COM3",
       false},
      {outcomeOf(TransferReason::PortNotOpened, Kind::ConfigureFailed), kStrError,
       kStrCannotOpenPort, "COM3", false},
      {outcomeOf(TransferReason::Failed, Kind::AccessDenied), kStrError, 0, "", false},
  };
  for (const Case& c : cases) {
    // The reason is traced by its number, so a failing row can be found in the table.
    SCOPED_TRACE(static_cast<int>(c.outcome.reason));
    const TransferDisplay display = transferDisplay(c.outcome, "COM3");
    EXPECT_EQ(display.failureText, c.failureText);
    // The box's text and value are compared only when a box was made; its presence alone must
    // agree with the row.
    EXPECT_EQ(display.box.has_value(), c.boxText != 0);
    if (display.box) {
      EXPECT_EQ(display.box->text, c.boxText);
      EXPECT_EQ(display.box->value, c.boxValue);
    }
    EXPECT_EQ(display.accessHint, c.accessHint);
  }
}

// The box names the port in the module's words, as both windows show it.
TEST(TransferDisplayTest, BoxTextNamesThePortInTheModulesWords) {
  // transferDisplay is given the port name "COM3", which the PortMissing box carries as its value.
  const TransferDisplay display = transferDisplay(
      outcomeOf(TransferReason::PortMissing, platform::SerialErrorKind::InUse), "COM3");
  ASSERT_TRUE(display.box);
  // A table holding only this one string, so the result rests on kStrPortMissing alone: "Port %s
  // fehlt" with COM3 gives "Port COM3 fehlt".
  StringTable strings;
  strings.set(kStrPortMissing, "Port %s fehlt");
  EXPECT_EQ(transferBoxText(*display.box, strings), "Port COM3 fehlt");
}

}  // namespace
}  // namespace k36
