// The bar k36 send redraws on a terminal: percent and telegram bytes as sent.
#include "progress_bar.h"

#include <gtest/gtest.h>

namespace k36::cli {
namespace {

TEST(ProgressBar, ShowsPercentAndTheTelegramBytesWritten) {
  struct Case {
    int position;
    std::string line;
  };
  const Case cases[] = {
      {0, "\r[..............................]   0 %     0/1631 bytes"},
      {150, "\r[####..........................]  15 %     0/1631 bytes"},
      {170, "\r[#####.........................]  17 %     9/1631 bytes"},
      {600, "\r[##################............]  60 %   909/1631 bytes"},
      {970, "\r[#############################.]  97 %  1629/1631 bytes"},
      {1000, "\r[##############################] 100 %  1631/1631 bytes"},
      {1200, "\r[##############################] 100 %  1631/1631 bytes"},
  };
  for (const Case& c : cases) EXPECT_EQ(progressBar(c.position), c.line) << c.position;
}

}  // namespace
}  // namespace k36::cli
