// The transfer job's run: the port resolution, the sending, the outcome
// reported once, and a source that serves one run only.
#include "device/transfer_job.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "device/stamp_fixture.h"
#include "storage/section_lines.h"
#include "support/imprint_files.h"
#include "support/memory_settings.h"
#include "support/temp_dir.h"

namespace k36 {
namespace {

using sim::SimCounts;
using sim::SimOptions;
using sim::SimulatorThread;

RawImage encodedFile(const std::string& path) {
  std::vector<std::string> lines;
  EXPECT_TRUE(readSectionLines(path, lines));
  ImageEncoder encoder;
  EXPECT_TRUE(encoder.encode(lines).ok());
  return encoder.rawImage();
}

// The stamp's port is the stored one; the port dialog answers from choice.
class TransferJobTest : public ::testing::Test {
 protected:
  TransferJobTest() {
    test::writeFile(workingCopy, test::kExampleSetTwoImprints);
    settings.values = {{"FTDI USB", "0"}, {"Com Port", stamp.slavePath()}};
    listener.progress = [this](int position) { progress.push_back(position); };
    listener.finished = [this](const TransferOutcome& outcome) { outcomes.push_back(outcome); };
  }

  bool sent(int count) {
    return stamp.report().waitFor(
        [count](const SimCounts& seen) { return seen.telegramsAccepted == count; },
        test::kEventLimit);
  }

  test::TempDir dir;
  std::string workingCopy = dir.file("lines.pce");
  SimulatorThread stamp{SimOptions{}};
  test::MemorySettings settings;
  std::optional<std::string> choice;
  TransferJob job{settings, PortRoots{dir.file("sys"), dir.file("dev")},
                  [this](const std::vector<std::string>&, const std::string&) { return choice; }};
  TransferListener listener;
  std::vector<int> progress;
  std::vector<TransferOutcome> outcomes;
};

TEST_F(TransferJobTest, FindsThePortThenSendsAndReportsOnce) {
  ASSERT_TRUE(stamp.ready()) << stamp.error();
  ASSERT_TRUE(job.start(TransferSource::workingCopy(workingCopy), listener));
  EXPECT_TRUE(outcomes.empty());
  EXPECT_EQ(job.portName(), stamp.slavePath());
  job.send(listener);
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].reason, TransferReason::Sent);
  EXPECT_EQ(progress.back(), kProgressRange);
  ASSERT_TRUE(sent(1));
  EXPECT_EQ(stamp.report().snapshot().lastImage, test::carriedPart(encodedFile(workingCopy)));
}

// Cancelling the port dialog ends the run as Cancelled, a port that does not
// answer as NotConnected with its reason; neither sends anything.
TEST_F(TransferJobTest, NoPortEndsTheRunAtTheStart) {
  ASSERT_TRUE(stamp.ready()) << stamp.error();
  settings.values = {{"FTDI USB", "0"}, {"Com Port", dir.file("gone")}};
  struct Case {
    std::optional<std::string> choice;
    TransferReason reason;
    platform::SerialErrorKind portError;
  };
  const Case cases[] = {
      {std::nullopt, TransferReason::Cancelled, platform::SerialErrorKind::None},
      {dir.file("also-gone"), TransferReason::NotConnected, platform::SerialErrorKind::NotFound},
  };
  for (const Case& c : cases) {
    outcomes.clear();
    choice = c.choice;
    EXPECT_FALSE(job.start(TransferSource::workingCopy(workingCopy), listener));
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].reason, c.reason);
    EXPECT_EQ(outcomes[0].portError.kind, c.portError);
  }
  EXPECT_EQ(stamp.report().snapshot().telegramsAccepted, 0);
}

// An image that did not go out, because the user closed the dialog before
// the sending began, is not sent by a later send().
TEST_F(TransferJobTest, SourceServesOneRunOnly) {
  ASSERT_TRUE(stamp.ready()) << stamp.error();
  ExternalImage image{};
  const std::string text = hexImageText(test::patternImage());
  std::copy(text.begin(), text.end(), image.begin());
  ASSERT_TRUE(job.start(TransferSource::externalImage(image), listener));
  job.send(listener);
  ASSERT_TRUE(sent(1));
  EXPECT_EQ(stamp.report().snapshot().lastImage, test::carriedPart(test::patternImage()));

  job.send(listener);
  ASSERT_TRUE(job.start(TransferSource::externalImage(image), listener));
  job.abandon();
  job.send(listener);
  ASSERT_EQ(outcomes.size(), 3u);
  EXPECT_EQ(outcomes[1].reason, TransferReason::Unreadable);
  EXPECT_EQ(outcomes[2].reason, TransferReason::Unreadable);

  ASSERT_TRUE(job.start(TransferSource::workingCopy(workingCopy), listener));
  job.send(listener);
  ASSERT_TRUE(sent(2));
  EXPECT_EQ(stamp.report().snapshot().lastImage, test::carriedPart(encodedFile(workingCopy)));
}

}  // namespace
}  // namespace k36
