// The transfer step: reading and encoding the working copy (or taking the
// external image), the preparation exchange and the image telegram.
#include "device/transfer.h"

#include <thread>

#include "model/element_kind.h"
#include "model/string_ids.h"
#include "model/string_table.h"
#include "shared/no_throw.h"
#include "shared/prompter.h"
#include "storage/save_load.h"

namespace k36 {
namespace {

// The stamp wants a pause between opening the port and the first byte.
constexpr std::chrono::milliseconds kSettleDelay{10};

// The eight writes of the telegram and the progress after each; the last
// is ETX with the check byte.
struct TelegramPiece {
  std::size_t length;
  int progressAfter;
};
constexpr TelegramPiece kTelegramPieces[] = {{9, 170},   {300, 300}, {300, 450}, {300, 600},
                                             {300, 750}, {300, 900}, {120, 970}, {2, 1000}};

void report(const TransferProgress& progress, int position) {
  if (progress) progress(position);
}

}  // namespace

std::size_t telegramBytesAt(int position) {
  std::size_t bytes = 0;
  for (const TelegramPiece& piece : kTelegramPieces) {
    if (piece.progressAfter <= position) bytes += piece.length;
  }
  return bytes;
}

Transfer::Transfer(Prompter& prompter, const StringTable& strings)
    : m_prompter(prompter), m_strings(strings) {}

void Transfer::setDevice(std::string portName, const Identification& identification) {
  m_portName = std::move(portName);
  m_identification = identification;
}

TransferResult Transfer::run(const TransferProgress& progress) {
  report(progress, 0);
  m_lastError.clear();
  m_portError = {};
  const bool external = hasExternalImage();
  const TransferResult result = withoutThrowing(TransferResult::Failed, [&] {
    return external ? externalTransfer(progress) : normalTransfer(progress);
  });
  if (external) m_externalImage.fill(0);
  if (result != TransferResult::Sent) report(progress, 0);
  return result;
}

TransferResult Transfer::normalTransfer(const TransferProgress& progress) {
  if (!encodeWorkingCopy()) return TransferResult::Unreadable;
  return sendTelegram(m_encoder.telegram(), progress);
}

TransferResult Transfer::externalTransfer(const TransferProgress& progress) {
  return sendTelegram(externalImageTelegram(m_externalImage), progress);
}

bool Transfer::readSectionLines(std::vector<std::string>& sectionLines) {
  SaveLoad file;
  std::vector<std::string> lines;
  if (!file.readAllLines(m_workingCopyPath, lines) || lines.empty() ||
      lines.front() != kHeaderLine) {
    m_lastError = m_workingCopyPath + ": cannot be read, or is no imprint file";
    return false;
  }
  sectionLines.assign(lines.begin() + 1, lines.end());
  return true;
}

bool Transfer::encodeWorkingCopy() {
  std::vector<std::string> sectionLines;
  if (!readSectionLines(sectionLines)) return false;
  const EncodeResult encoded = m_encoder.encode(sectionLines);
  if (encoded.status == EncodeStatus::MissingLines) {
    m_lastError = m_workingCopyPath + ": fewer than eight imprint lines";
  } else if (encoded.status == EncodeStatus::TooManyDescriptors) {
    refuseImprint(encoded);
  }
  return encoded.ok();
}

// Nothing of an imprint the stamp cannot hold may reach it: the user learns
// which imprint to simplify before any port is opened.
void Transfer::refuseImprint(const EncodeResult& result) {
  const int shownNumber = displayNumber(result.imprint);
  const std::string text = fillPlaceholder(m_strings.text(kStrTooManyDescriptors), shownNumber);
  m_prompter.message(MessageKind::Error, text, m_strings.text(kStrError));
  m_lastError = "imprint " + std::to_string(shownNumber) + " needs " +
                std::to_string(result.descriptors) + " descriptors, the stamp holds " +
                std::to_string(kMaxDescriptors);
}

TransferResult Transfer::sendTelegram(const Telegram& telegram, const TransferProgress& progress) {
  report(progress, kProgressImageBuilt);
  if (needsPreparation(m_identification)) {
    if (!prepareDevice()) return TransferResult::Failed;
    report(progress, kProgressPrepared);
  }
  SerialPort port;
  if (!openForImage(port)) return TransferResult::Failed;
  std::this_thread::sleep_for(kSettleDelay);
  const bool written = writeTelegram(port, telegram, progress);
  closePort(port);
  return written ? TransferResult::Sent : TransferResult::Failed;
}

bool Transfer::openForPreparation(SerialPort& port) {
  if (probePort(m_portName, &m_portError) != 1) {
    showPortError(kStrPortMissing);
    return false;
  }
  if (openPort(port, m_portName, FlowMode::None) != 1) {
    m_portError = port.lastError();
    showPortError(kStrCannotOpenPort);
    return false;
  }
  return true;
}

// ESC "#", the whole 1635-byte answer (its content means nothing to us), ACK.
bool Transfer::prepareDevice() {
  SerialPort port;
  if (!openForPreparation(port)) return false;
  DeviceBytes answer(kPreparationReplySize);
  const bool prepared = writeBytes(port, kPrepareCommand.data(), kPrepareCommand.size()) == 1 &&
                        readBytes(port, answer.data(), answer.size()) == answer.size() &&
                        writeBytes(port, &kAcknowledge, 1) == 1;
  if (!prepared) m_portError = port.lastError();
  closePort(port);
  return prepared;
}

bool Transfer::openForImage(SerialPort& port) {
  if (openPort(port, m_portName, FlowMode::XonXoff) != 1 || outputHeld(port) == 1) {
    m_portError = port.lastError();
    return false;
  }
  return true;
}

bool Transfer::writeTelegram(SerialPort& port, const Telegram& telegram,
                             const TransferProgress& progress) {
  std::size_t offset = 0;
  for (const TelegramPiece& piece : kTelegramPieces) {
    if (writeBytes(port, telegram.data() + offset, piece.length) != 1) {
      m_portError = port.lastError();
      return false;
    }
    offset += piece.length;
    report(progress, piece.progressAfter);
  }
  return true;
}

void Transfer::showPortError(int textId) {
  m_prompter.message(MessageKind::Error, fillPlaceholder(m_strings.text(textId), m_portName),
                     m_strings.text(kStrError));
}

std::string transferFailureText(TransferResult result, const StringTable& strings) {
  switch (result) {
    case TransferResult::Sent:
      return {};
    case TransferResult::Unreadable:
      return strings.text(kStrCannotReadFile);
    case TransferResult::Failed:
      break;
  }
  return strings.text(kStrError);
}

}  // namespace k36
