// The failure line, box and access note of each transfer outcome.
#include "device/transfer_display.h"

#include "model/element_kind.h"
#include "shared/string_ids.h"

namespace k36 {
namespace {

TransferDisplay failure(int text, std::optional<TransferBox> box = std::nullopt) {
  // This builds a display with a failure line and an optional box, with accessHint false.
  TransferDisplay display;
  display.failureText = text;
  display.box = std::move(box);
  return display;
}

}  // namespace

TransferDisplay transferDisplay(const TransferOutcome& outcome, const std::string& portName) {
  switch (outcome.reason) {
    case TransferReason::Sent:
    case TransferReason::Cancelled:
      // Both reasons give failureText 0 and no box, which the window takes as "close the dialog".
      return {};
    case TransferReason::NotConnected: {
      TransferDisplay display = failure(kStrNotConnected);
      // The access note appears only when no port answered because permission was denied.
      display.accessHint = outcome.portError.kind == platform::SerialErrorKind::AccessDenied;
      return display;
    }
    case TransferReason::Unreadable:
    case TransferReason::MissingLines:
      // An unreadable copy and missing lines show the same text, with no box.
      return failure(kStrCannotReadFile);
    case TransferReason::TooManyDescriptors:
      return failure(
          kStrCannotReadFile,
          TransferBox{kStrTooManyDescriptors, std::to_string(displayNumber(outcome.imprint))});
    case TransferReason::PortMissing:
      return failure(kStrError, TransferBox{kStrPortMissing, portName});
    case TransferReason::PortNotOpened:
      return failure(kStrError, TransferBox{kStrCannotOpenPort, portName});
    case TransferReason::Failed:
      break;
  }
  // Failed, and any reason value not listed above, shows the generic error text with no box.
  return failure(kStrError);
}

std::string transferBoxText(const TransferBox& box, const StringTable& strings) {
  // The module's text is looked up by its number, and the box's value is put in place of its
  // placeholder.
  return fillPlaceholder(strings.text(box.text), box.value);
}

}  // namespace k36
