// Sending the imprint set to the stamp on a port that has answered: the
// working copy encoded afresh, the lines as the window shows them, or a ready
// image from a file of external imprints, framed as one telegram and written
// in eight pieces behind the preparation exchange newer firmware wants.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "device/device_query.h"
#include "device/external_image.h"
#include "device/image_encoder.h"
#include "device/serial_port.h"
#include "device/transfer_outcome.h"

namespace k36 {

// Progress bar positions, 0 to 1000.
inline constexpr int kProgressRange = 1000;

// The telegram bytes written once the progress has reached position: the
// telegram goes out in pieces, each reporting the position after it.
std::size_t telegramBytesAt(int position);
inline constexpr int kProgressImageBuilt = 50;
inline constexpr int kProgressPrepared = 150;

// Receives each new position of the progress bar.
using TransferProgress = std::function<void(int position)>;

// What a transfer sends. A source of no kind sends nothing: the transfer
// ends as Unreadable.
struct TransferSource {
  enum class Kind { None, WorkingCopy, ShownLines, ReadyImage };
  Kind kind = Kind::None;
  std::string path;                       // WorkingCopy: read afresh for the run
  std::vector<std::string> sectionLines;  // ShownLines: the eight section lines
  ExternalImage image{};                  // ReadyImage: from a file of external imprints

  static TransferSource workingCopy(std::string path);
  static TransferSource shownLines(std::vector<std::string> sectionLines);
  static TransferSource externalImage(const ExternalImage& image);
};

// The sending half of the transfer. Each run opens the port only for the
// time of its exchange and closes it again on every path; nothing of an
// imprint the stamp cannot hold, and nothing of a copy that cannot be read,
// opens a port at all.
class Transfer {
 public:
  // The port that answered the port resolution and its identification reply.
  void setDevice(std::string portName, const Identification& identification);

  // Progress goes back to 0 on a failure.
  TransferOutcome run(const TransferSource& source, const TransferProgress& progress);

 private:
  // Why the source cannot be encoded; nothing once the image is built.
  using TransferRefusal = std::optional<TransferOutcome>;
  TransferRefusal encode(const TransferSource& source);
  TransferRefusal encodeLines(const std::vector<std::string>& sectionLines);
  // From the built image on: preparation, the port, the eight writes.
  TransferOutcome sendTelegram(const Telegram& telegram, const TransferProgress& progress);
  TransferOutcome prepareDevice();
  bool openForImage(SerialPort& port, TransferOutcome& outcome);
  bool writeTelegram(SerialPort& port, const Telegram& telegram, const TransferProgress& progress,
                     TransferOutcome& outcome);

  ImageEncoder m_encoder;
  std::string m_portName;
  Identification m_identification{};
};

}  // namespace k36
