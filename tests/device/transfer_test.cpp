// The transfer end to end: the real serial port against the simulated stamp
// on a pseudo-terminal, from the working copy, the lines as shown or an
// external image.
#include "device/transfer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "device/hex_bytes.h"
#include "device/stamp_fixture.h"
#include "platform/other_process.h"
#include "support/temp_dir.h"

namespace k36 {
namespace {

using sim::SimCounts;
using sim::SimOptions;
using sim::SimulatorThread;

const std::vector<std::string> kSectionLines = {
    "[1A]#1#162#\"MUSTER\"#8#156#h1+h2+\":\"+m1+m2",
    "[1B]#1#211#d1+d2+\".\"+mo1+mo2+\".\"+y3+y4#2#214#n3+n4+n5+n6+n7+n8",
    "[2A]",
    "[2B]#3#162#\"EINGANG\"",
    "[3A]",
    "[3B]",
    "[4A]",
    "[4B]"};

const std::vector<int> kProgressWithoutPreparation = {0,   50,  170, 300, 450,
                                                      600, 750, 900, 970, 1000};
const std::vector<int> kProgressWithPreparation = {0,   50,  150, 170, 300, 450,
                                                   600, 750, 900, 970, 1000};

SimOptions firmware(const char* version) {
  SimOptions options;
  options.firmware = version;
  return options;
}

std::string imprintFile(const std::vector<std::string>& sectionLines,
                        std::string header = "KALVOR Marquetto K36:") {
  std::string content = header + "\r\n";
  for (const std::string& line : sectionLines) content += line + "\r\n";
  return content;
}

RawImage encodedImage(const std::vector<std::string>& sectionLines) {
  ImageEncoder encoder;
  EXPECT_TRUE(encoder.encode(sectionLines).ok());
  return encoder.rawImage();
}

// A transfer of the working copy in a private folder.
class TransferTest : public ::testing::Test {
 protected:
  TransferTest() { test::writeFile(workingCopy, imprintFile(kSectionLines)); }

  // What the port resolution would have left: the port and its identification.
  void answeredOn(const SimulatorThread& stamp) {
    Identification identification{};
    ASSERT_TRUE(queryIdentification(stamp.slavePath(), identification));
    transfer.setDevice(stamp.slavePath(), identification);
  }

  TransferOutcome run() { return run(TransferSource::workingCopy(workingCopy)); }
  TransferOutcome run(const TransferSource& source) {
    progress.clear();
    return transfer.run(source, [this](int position) { progress.push_back(position); });
  }

  static bool waitFor(const SimulatorThread& stamp,
                      const std::function<bool(const SimCounts&)>& condition) {
    return stamp.report().waitFor(condition, test::kEventLimit);
  }

  test::TempDir dir;
  std::string workingCopy = dir.file("lines.pce");
  Transfer transfer;
  std::vector<int> progress;
};

TEST_F(TransferTest, SendsTheWorkingCopyWithPreparationFromFirmware14On) {
  struct Case {
    const char* firmware;
    int preparations;
    std::vector<int> progress;
  };
  const Case cases[] = {{"1.3", 0, kProgressWithoutPreparation},
                        {"1.5", 1, kProgressWithPreparation}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firmware);
    SimulatorThread stamp(firmware(c.firmware));
    ASSERT_TRUE(stamp.ready()) << stamp.error();
    answeredOn(stamp);
    EXPECT_EQ(run().reason, TransferReason::Sent);
    EXPECT_EQ(progress, c.progress);
    ASSERT_TRUE(waitFor(stamp, [](const SimCounts& seen) { return seen.telegramsAccepted == 1; }));
    const SimCounts seen = stamp.report().snapshot();
    EXPECT_EQ(seen.preparations, c.preparations);
    EXPECT_EQ(seen.acknowledgements, c.preparations);
    EXPECT_EQ(seen.telegramsRefused, 0);
    EXPECT_EQ(seen.lastImage, test::carriedPart(encodedImage(kSectionLines)));
  }
}

// What reaches the stamp, write by write: after each report of progress the
// stamp takes everything written so far, so each step it sees is one write.
TEST_F(TransferTest, TelegramReachesTheStampInEightWritesEndingWithEtxAndTheCheckByte) {
  SimulatorThread stamp(firmware("1.3"));
  ASSERT_TRUE(stamp.ready()) << stamp.error();
  answeredOn(stamp);
  const std::size_t before = stamp.catchUp().bytesReceived;
  std::size_t taken = 0;
  std::vector<std::size_t> writes;
  const TransferOutcome outcome = transfer.run(TransferSource::workingCopy(workingCopy), [&](int) {
    const std::size_t now = stamp.catchUp().bytesReceived - before;
    if (now > taken) writes.push_back(now - taken);
    taken = now;
  });
  ASSERT_EQ(outcome.reason, TransferReason::Sent);
  EXPECT_EQ(writes, (std::vector<std::size_t>{9, 300, 300, 300, 300, 300, 120, 2}));

  ASSERT_TRUE(waitFor(stamp, [](const SimCounts& seen) { return seen.telegramsAccepted == 1; }));
  const Telegram telegram = stamp.report().snapshot().lastTelegram;
  EXPECT_EQ(test::hexBytes(telegram, 0, 9), "02 41 32 30 30 31 36 32 30");  // STX "A2" "001620"
  EXPECT_EQ(test::hexBytes(telegram, 1629, 2), "03 11");  // ETX and the check byte
}

// A failure on the line ends as Failed with the port's reason, progress back
// at 0, and no telegram the stamp would take.
TEST_F(TransferTest, StampThatFailsTheExchangeEndsWithError) {
  struct Case {
    const char* name;
    SimOptions options;
    std::vector<int> progress;
  };
  SimOptions shortPreparation = firmware("1.5");
  shortPreparation.shortPreparation = true;
  // The Xoff behind the identification is still in force when the image's
  // port opens.
  SimOptions xoffHeld = firmware("1.3");
  xoffHeld.xoffHeld = true;
  const Case cases[] = {{"1634-byte preparation answer", shortPreparation, {0, 50, 0}},
                        {"Xoff held", xoffHeld, {0, 50, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatorThread stamp(c.options);
    ASSERT_TRUE(stamp.ready()) << stamp.error();
    answeredOn(stamp);
    const TransferOutcome outcome = run();
    EXPECT_EQ(outcome.reason, TransferReason::Failed);
    EXPECT_EQ(progress, c.progress);
    EXPECT_TRUE(outcome.portError.failed());
    EXPECT_EQ(stamp.report().snapshot().telegramsAccepted, 0);
  }
}

// The stamp goes (adapter pulled) after the third write: the next write
// fails as hung up, not by its time-out, and nothing hangs.
TEST_F(TransferTest, PortThatVanishesInTheMiddleOfTheTelegram) {
  auto stamp = std::make_unique<SimulatorThread>(firmware("1.5"));
  ASSERT_TRUE(stamp->ready()) << stamp->error();
  answeredOn(*stamp);
  const TransferOutcome outcome =
      transfer.run(TransferSource::workingCopy(workingCopy), [&](int position) {
        progress.push_back(position);
        if (position == 450) stamp.reset();
      });
  EXPECT_EQ(outcome.reason, TransferReason::Failed);
  EXPECT_EQ(progress, std::vector<int>({0, 50, 150, 170, 300, 450, 0}));
  EXPECT_EQ(outcome.portError.kind, platform::SerialErrorKind::HungUp);
}

TEST_F(TransferTest, PortHeldByAnotherProcess) {
  SimulatorThread stamp(firmware("1.5"));
  ASSERT_TRUE(stamp.ready()) << stamp.error();
  struct Case {
    const char* firmware;
    TransferReason reason;
  };
  // Only the preparation exchange tells a port it cannot probe from others.
  const Case cases[] = {{"1.5", TransferReason::PortMissing}, {"1.3", TransferReason::Failed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firmware);
    Identification identification{};
    std::copy(c.firmware, c.firmware + 3, identification.begin() + kFirmwareOffset);
    transfer.setDevice(stamp.slavePath(), identification);
    test::LockHolder other(stamp.slavePath());
    ASSERT_TRUE(other.locked());
    const TransferOutcome outcome = run();
    EXPECT_EQ(outcome.reason, c.reason);
    EXPECT_EQ(outcome.portError.kind, platform::SerialErrorKind::InUse);
    EXPECT_EQ(progress, std::vector<int>({0, 50, 0}));
  }
}

// The port is never touched: a firmware that wants the preparation and a port
// that does not exist would end as PortMissing if it were.
TEST_F(TransferTest, WorkingCopyThatCannotBeSentOpensNoPort) {
  Identification firmware15{};
  const char version[] = "1.5";
  std::copy(version, version + 3, firmware15.begin() + kFirmwareOffset);
  transfer.setDevice(dir.file("no-such-port"), firmware15);
  std::vector<std::string> sevenLines = kSectionLines;
  sevenLines.pop_back();
  struct Case {
    const char* name;
    std::string content;  // empty: no file
    TransferReason reason;
  };
  const Case cases[] = {
      {"missing file", "", TransferReason::Unreadable},
      {"wrong header", imprintFile(kSectionLines, "KALVOR Marquetto K35:"),
       TransferReason::Unreadable},
      {"seven section lines", imprintFile(sevenLines), TransferReason::MissingLines},
      {"header alone", imprintFile({}), TransferReason::MissingLines},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::remove(workingCopy.c_str());
    if (!c.content.empty()) test::writeFile(workingCopy, c.content);
    EXPECT_EQ(run().reason, c.reason);
    EXPECT_EQ(progress, std::vector<int>({0, 0}));
  }
  EXPECT_EQ(run(TransferSource{}).reason, TransferReason::Unreadable);
  EXPECT_EQ(run(TransferSource::shownLines(sevenLines)).reason, TransferReason::MissingLines);
}

std::string oneCharacterTexts(int count) {
  std::string record;
  for (int p = 1; p <= count; ++p)
    record += "#" + std::to_string(p) + "#162#\"" + static_cast<char>('A' + p - 1) + "\"";
  return record;
}

TEST_F(TransferTest, ImprintWithTooManyDescriptorsIsNamedAndNothingSent) {
  std::vector<std::string> lines = kSectionLines;
  lines[2] = "[2A]" + oneCharacterTexts(19);  // 21 descriptors in imprint 27
  lines[3] = "[2B]";
  test::writeFile(workingCopy, imprintFile(lines));
  transfer.setDevice(dir.file("no-such-port"), Identification{});
  for (const TransferSource& source :
       {TransferSource::workingCopy(workingCopy), TransferSource::shownLines(lines)}) {
    const TransferOutcome outcome = run(source);
    EXPECT_EQ(outcome.reason, TransferReason::TooManyDescriptors);
    EXPECT_EQ(outcome.imprint, 2);
    EXPECT_EQ(outcome.descriptors, 21);
    EXPECT_FALSE(outcome.portError.failed());
    EXPECT_EQ(progress, std::vector<int>({0, 0}));
  }
}

// The lines as shown go out in place of what the file holds.
TEST_F(TransferTest, ShownLinesAreSentInsteadOfTheFile) {
  std::vector<std::string> shown = kSectionLines;
  shown[4] = "[3A]#1#162#\"NEU\"";
  SimulatorThread stamp(firmware("1.3"));
  ASSERT_TRUE(stamp.ready()) << stamp.error();
  answeredOn(stamp);
  EXPECT_EQ(run(TransferSource::shownLines(shown)).reason, TransferReason::Sent);
  ASSERT_TRUE(waitFor(stamp, [](const SimCounts& seen) { return seen.telegramsAccepted == 1; }));
  EXPECT_EQ(stamp.report().snapshot().lastImage, test::carriedPart(encodedImage(shown)));
}

TEST_F(TransferTest, ExternalImageIsSentAsItStands) {
  const RawImage external = test::patternImage();
  const std::string imageFile = dir.file("extern.pcr");
  test::writeFile(imageFile, hexImageText(external));
  ExternalImage image{};
  ASSERT_EQ(readExternalImage(imageFile, image), ExternalImageRead::Ok);

  SimulatorThread stamp(firmware("1.5"));
  ASSERT_TRUE(stamp.ready()) << stamp.error();
  answeredOn(stamp);
  EXPECT_EQ(run(TransferSource::externalImage(image)).reason, TransferReason::Sent);
  EXPECT_EQ(progress, kProgressWithPreparation);
  ASSERT_TRUE(waitFor(stamp, [](const SimCounts& seen) { return seen.telegramsAccepted == 1; }));
  EXPECT_EQ(stamp.report().snapshot().lastImage, test::carriedPart(external));
}

}  // namespace
}  // namespace k36
