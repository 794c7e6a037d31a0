// Sending the imprint set to the stamp: the working copy encoded afresh, or
// a ready image from a file of external imprints, framed as one telegram and
// written in eight pieces behind the preparation exchange newer firmware wants.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "device/device_query.h"
#include "device/external_image.h"
#include "device/image_encoder.h"
#include "device/serial_port.h"

namespace k36 {

class Prompter;
class StringTable;

enum class TransferResult : int {
  Sent = 0,
  Unreadable = 1,  // the working copy cannot be read or encoded
  Failed = 2,      // the port or the stamp failed
};

// Progress bar positions, 0 to 1000.
inline constexpr int kProgressRange = 1000;

// The telegram bytes written once the progress has reached position: the
// telegram goes out in pieces, each reporting the position after it.
std::size_t telegramBytesAt(int position);
inline constexpr int kProgressImageBuilt = 50;
inline constexpr int kProgressPrepared = 150;

// Receives each new position of the progress bar.
using TransferProgress = std::function<void(int position)>;

// The transfer dialog's engine. Each run opens the port only for the time of
// its exchange and closes it again on every path. The external image, once
// set, is used by the next run alone.
class Transfer {
 public:
  Transfer(Prompter& prompter, const StringTable& strings);

  void setWorkingCopyPath(std::string path) { m_workingCopyPath = std::move(path); }
  // The port that answered the port resolution and its identification reply.
  void setDevice(std::string portName, const Identification& identification);
  void setExternalImage(const ExternalImage& image) { m_externalImage = image; }
  bool hasExternalImage() const { return isExternalImage(m_externalImage); }

  // The transfer step: the external image if one is set (and then cleared),
  // else the working copy. Progress goes back to 0 on a failure.
  TransferResult run(const TransferProgress& progress);

  // Why the last run failed, for the command-line tool; empty after success
  // and when the port failed, which portError() tells.
  const std::string& lastError() const { return m_lastError; }
  const platform::SerialError& portError() const { return m_portError; }

 private:
  TransferResult normalTransfer(const TransferProgress& progress);
  TransferResult externalTransfer(const TransferProgress& progress);
  // From the built image on: preparation, the port, the eight writes.
  TransferResult sendTelegram(const Telegram& telegram, const TransferProgress& progress);
  bool readSectionLines(std::vector<std::string>& sectionLines);
  bool encodeWorkingCopy();
  void refuseImprint(const EncodeResult& result);
  bool openForPreparation(SerialPort& port);
  bool prepareDevice();
  bool openForImage(SerialPort& port);
  bool writeTelegram(SerialPort& port, const Telegram& telegram, const TransferProgress& progress);
  void showPortError(int textId);

  Prompter& m_prompter;
  const StringTable& m_strings;
  ImageEncoder m_encoder;
  std::string m_workingCopyPath;
  std::string m_portName;
  Identification m_identification{};
  ExternalImage m_externalImage{};
  std::string m_lastError;
  platform::SerialError m_portError;
};

// The dialog's failure line for a result: "" for Sent, "Datei kann nicht
// gelesen werden" for Unreadable, "Fehler" for Failed.
std::string transferFailureText(TransferResult result, const StringTable& strings);

}  // namespace k36
