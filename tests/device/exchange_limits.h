// How long the device operations may take at most: the sum of the time-outs
// of the exchanges they make, each write and read bounded by its formula.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

#include "device/device_query.h"
#include "device/serial_port.h"
#include "device/transfer.h"

namespace k36::test {

using std::chrono::milliseconds;

// A telegram piece of the transfer and the progress after it.
struct Piece {
  std::size_t length;
  int progressAfter;
};

// The pieces as the transfer reports them; the transfer test watches the
// same writes arrive at the stamp.
inline std::vector<Piece> transferPieces() {
  std::vector<Piece> pieces;
  std::size_t written = 0;
  for (int position = 0; position <= kProgressRange; ++position) {
    const std::size_t bytes = telegramBytesAt(position);
    if (bytes > written) pieces.push_back({bytes - written, position});
    written = std::max(written, bytes);
  }
  return pieces;
}

// The pause between a question and the read of its answer, and between the
// opening of the image's port and its first piece.
inline constexpr milliseconds kQuestionPause{10};

// A question of two bytes and its answer.
inline milliseconds queryLimit(std::size_t replySize) {
  return writeTimeout(2) + kQuestionPause + readTimeout(replySize);
}

// A resolution that asks the stamp tries times.
inline milliseconds resolutionLimit(int tries) {
  return tries * queryLimit(kIdentificationSize);
}

// The resolution, then the identification and the bootware question.
inline milliseconds deviceQueryLimit(int resolutionTries) {
  return resolutionLimit(resolutionTries) + queryLimit(kIdentificationSize) +
         queryLimit(kBootwareReplySize);
}

// The preparation (when the firmware wants it), the check for Xoff, the
// pause, and every piece the progress shows written, plus the one that
// failed when the transfer did not get through.
inline milliseconds transferLimit(bool prepared, const std::vector<int>& progress, bool sent) {
  milliseconds limit = kOutputHeldCheck + kQuestionPause;
  if (prepared) limit += writeTimeout(2) + readTimeout(kPreparationReplySize) + writeTimeout(1);
  const std::vector<Piece> all = transferPieces();
  std::size_t pieces = 0;
  while (pieces < all.size() &&
         std::count(progress.begin(), progress.end(), all[pieces].progressAfter) > 0)
    ++pieces;
  if (!sent) pieces = std::min(pieces + 1, all.size());
  for (std::size_t i = 0; i < pieces; ++i) limit += writeTimeout(all[i].length);
  return limit;
}

// The progress reported after the piece that carries telegram byte number
// byte (counted from 1); nothing for 0 or a byte past the telegram.
inline std::optional<int> progressAfterByte(std::size_t byte) {
  if (byte == 0) return std::nullopt;
  std::size_t end = 0;
  for (const Piece& piece : transferPieces()) {
    end += piece.length;
    if (byte <= end) return piece.progressAfter;
  }
  return std::nullopt;
}

}  // namespace k36::test
