// Drawing the progress bar of k36 send.
#include "progress_bar.h"

#include <algorithm>
#include <cstdio>

#include "device/image_telegram.h"
#include "device/transfer.h"

namespace k36::cli {
namespace {

constexpr int kBarWidth = 30;

}  // namespace

std::string progressBar(int position) {
  // Clamping keeps the bar within kBarWidth and the percentage within 0 to 100 for an out-of-range
  // position.
  const int clamped = std::clamp(position, 0, kProgressRange);
  // Integer division rounds down, so the bar fills completely only at kProgressRange: half the
  // range fills 15 of 30.
  const int filled = clamped * kBarWidth / kProgressRange;
  const std::string bar = std::string(static_cast<std::size_t>(filled), '#') +
                          std::string(static_cast<std::size_t>(kBarWidth - filled), '.');
  char figures[64];
  // The byte count is telegramBytesAt for the clamped position, shown against kTelegramSize.
  std::snprintf(figures, sizeof figures, "%3d %%  %4zu/%zu bytes", clamped * 100 / kProgressRange,
                telegramBytesAt(clamped), kTelegramSize);
  return "\r[" + bar + "] " + figures;
}

}  // namespace k36::cli
