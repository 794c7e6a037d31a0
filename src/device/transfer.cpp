// The transfer step: reading and encoding the working copy (or taking the
// lines as shown, or the external image), the preparation exchange and the
// image telegram.
#include "device/transfer.h"

#include <thread>

#include "shared/no_throw.h"
#include "storage/section_lines.h"

namespace k36 {
namespace {

// The stamp wants a pause between opening the port and the first byte.
constexpr std::chrono::milliseconds kSettleDelay{10};

// The eight writes of the telegram and the progress after each; the last
// is ETX with the check byte.
struct TelegramPiece {
  // The number of telegram bytes in this write, taken in order from the current offset.
  std::size_t length;
  // The progress bar position reported once this piece has been fully written.
  int progressAfter;
};
// The lengths add up to 9+5×300+120+2 = 1631 bytes, written in order, so the telegram must hold at
// least that many. Progress rises from 170 to the full kProgressRange.
constexpr TelegramPiece kTelegramPieces[] = {{9, 170},   {300, 300}, {300, 450}, {300, 600},
                                             {300, 750}, {300, 900}, {120, 970}, {2, 1000}};

void report(const TransferProgress& progress, int position) {
  // An empty progress callback is allowed and simply receives nothing.
  if (progress) progress(position);
}

TransferOutcome ended(TransferReason reason, platform::SerialError portError = {}) {
  TransferOutcome outcome;
  outcome.reason = reason;
  outcome.portError = std::move(portError);
  return outcome;
}

}  // namespace

// This counts every piece whose reported position has been reached. Position 450 gives 9+300+300 =
// 609 bytes, 169 gives 0, and 1000 gives 1631.
std::size_t telegramBytesAt(int position) {
  std::size_t bytes = 0;
  for (const TelegramPiece& piece : kTelegramPieces) {
    if (piece.progressAfter <= position) bytes += piece.length;
  }
  return bytes;
}

TransferSource TransferSource::workingCopy(std::string path) {
  TransferSource source;
  source.kind = Kind::WorkingCopy;
  source.path = std::move(path);
  return source;
}

TransferSource TransferSource::shownLines(std::vector<std::string> sectionLines) {
  TransferSource source;
  source.kind = Kind::ShownLines;
  source.sectionLines = std::move(sectionLines);
  return source;
}

TransferSource TransferSource::externalImage(const ExternalImage& image) {
  TransferSource source;
  source.kind = Kind::ReadyImage;
  source.image = image;
  return source;
}

void Transfer::setDevice(std::string portName, const Identification& identification) {
  m_portName = std::move(portName);
  m_identification = identification;
}

TransferOutcome Transfer::run(const TransferSource& source, const TransferProgress& progress) {
  report(progress, 0);
  // Any exception during encoding or sending ends the run as Failed.
  const TransferOutcome outcome = withoutThrowing(ended(TransferReason::Failed), [&] {
    // A ready image skips encoding entirely and is framed by externalImageTelegram.
    if (source.kind == TransferSource::Kind::ReadyImage)
      return sendTelegram(externalImageTelegram(source.image), progress);
    if (const std::optional<TransferOutcome> refused = encode(source)) return *refused;
    return sendTelegram(m_encoder.telegram(), progress);
  });
  // Every outcome other than Sent resets the bar, including refusals that never opened a port.
  if (!outcome.sent()) report(progress, 0);
  return outcome;
}

Transfer::TransferRefusal Transfer::encode(const TransferSource& source) {
  if (source.kind == TransferSource::Kind::ShownLines) return encodeLines(source.sectionLines);
  std::vector<std::string> sectionLines;
  // Kind::None ends up here and becomes Unreadable. ReadyImage never reaches encode, because run
  // handles it first.
  if (source.kind != TransferSource::Kind::WorkingCopy ||
      !readSectionLines(source.path, sectionLines))
    return ended(TransferReason::Unreadable);
  return encodeLines(sectionLines);
}

Transfer::TransferRefusal Transfer::encodeLines(const std::vector<std::string>& sectionLines) {
  const EncodeResult encoded = m_encoder.encode(sectionLines);
  switch (encoded.status) {
    case EncodeStatus::Ok:
      return std::nullopt;
    case EncodeStatus::MissingLines:
      return ended(TransferReason::MissingLines);
    case EncodeStatus::TooManyDescriptors:
      // Only TooManyDescriptors gets past the switch; the code after it handles that one case.
      break;
  }
  TransferOutcome refused = ended(TransferReason::TooManyDescriptors);
  // The imprint and the descriptor count travel in the outcome so the display can name the
  // imprint.
  refused.imprint = encoded.imprint;
  refused.descriptors = encoded.descriptors;
  return refused;
}

TransferOutcome Transfer::sendTelegram(const Telegram& telegram, const TransferProgress& progress) {
  report(progress, kProgressImageBuilt);
  // The preparation exchange has its own open and close, without flow control, and it finishes
  // before the image port is opened with Xon/Xoff.
  if (needsPreparation(m_identification)) {
    const TransferOutcome prepared = prepareDevice();
    // A failed preparation returns its own reason (PortMissing, PortNotOpened or Failed). Sent
    // here only means the exchange succeeded.
    if (!prepared.sent()) return prepared;
    report(progress, kProgressPrepared);
  }
  TransferOutcome outcome;
  SerialPort port;
  if (!openForImage(port, outcome)) return outcome;
  std::this_thread::sleep_for(kSettleDelay);
  writeTelegram(port, telegram, progress, outcome);
  // The port is closed on both paths. When every write succeeded, outcome is still the default
  // Sent.
  closePort(port);
  return outcome;
}

// ESC "#", the whole 1635-byte answer (its content means nothing to us), ACK.
TransferOutcome Transfer::prepareDevice() {
  platform::SerialError probeError;
  // Probing first separates a port that is missing or held elsewhere (PortMissing) from one that
  // exists but will not open (PortNotOpened).
  if (probePort(m_portName, &probeError) != 1)
    return ended(TransferReason::PortMissing, probeError);
  SerialPort port;
  if (openPort(port, m_portName, FlowMode::None) != 1)
    return ended(TransferReason::PortNotOpened, port.lastError());
  DeviceBytes answer(kPreparationReplySize);
  // The && stops at the first failing step. The read must return all kPreparationReplySize bytes;
  // a short answer counts as a failure.
  const bool prepared = writeBytes(port, kPrepareCommand.data(), kPrepareCommand.size()) == 1 &&
                        readBytes(port, answer.data(), answer.size()) == answer.size() &&
                        writeBytes(port, &kAcknowledge, 1) == 1;
  const TransferOutcome outcome =
      prepared ? ended(TransferReason::Sent) : ended(TransferReason::Failed, port.lastError());
  closePort(port);
  return outcome;
}

bool Transfer::openForImage(SerialPort& port, TransferOutcome& outcome) {
  // If the device holds output right after opening, no byte is written, and the outcome is Failed
  // with the port's last error.
  if (openPort(port, m_portName, FlowMode::XonXoff) != 1 || outputHeld(port) == 1) {
    outcome = ended(TransferReason::Failed, port.lastError());
    return false;
  }
  return true;
}

bool Transfer::writeTelegram(SerialPort& port, const Telegram& telegram,
                             const TransferProgress& progress, TransferOutcome& outcome) {
  std::size_t offset = 0;
  for (const TelegramPiece& piece : kTelegramPieces) {
    // Each piece starts where the previous one ended. The first failing write stops the loop, and
    // no later progress is reported.
    if (writeBytes(port, telegram.data() + offset, piece.length) != 1) {
      outcome = ended(TransferReason::Failed, port.lastError());
      return false;
    }
    offset += piece.length;
    report(progress, piece.progressAfter);
  }
  return true;
}

}  // namespace k36
