// The transfer end to end: the real serial port against the simulated stamp
// on a pseudo-terminal, from the working copy or an external image.
#include "device/transfer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "device/hex_bytes.h"
#include "device/stamp_fixture.h"
#include "model/string_ids.h"
#include "model/string_table.h"
#include "platform/other_process.h"
#include "support/recording_prompter.h"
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

// A transfer with the working copy in a private folder and a prompter that
// records every message box.
class TransferTest : public ::testing::Test {
 protected:
  TransferTest() {
    test::writeFile(workingCopy, imprintFile(kSectionLines));
    transfer.setWorkingCopyPath(workingCopy);
  }

  // What the port resolution would have left: the port and its identification.
  void answeredOn(const SimulatorThread& stamp) {
    Identification identification{};
    ASSERT_TRUE(queryIdentification(stamp.slavePath(), identification));
    transfer.setDevice(stamp.slavePath(), identification);
  }

  TransferResult run() {
    progress.clear();
    return transfer.run([this](int position) { progress.push_back(position); });
  }

  static bool waitFor(const SimulatorThread& stamp,
                      const std::function<bool(const SimCounts&)>& condition) {
    return stamp.report().waitFor(condition, test::kEventLimit);
  }

  test::TempDir dir;
  std::string workingCopy = dir.file("lines.pce");
  test::RecordingPrompter prompter;
  StringTable strings = StringTable::german();
  Transfer transfer{prompter, strings};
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
    EXPECT_EQ(run(), TransferResult::Sent) << transfer.lastError();
    EXPECT_EQ(progress, c.progress);
    ASSERT_TRUE(waitFor(stamp, [](const SimCounts& seen) { return seen.telegramsAccepted == 1; }));
    const SimCounts seen = stamp.report().snapshot();
    EXPECT_EQ(seen.preparations, c.preparations);
    EXPECT_EQ(seen.acknowledgements, c.preparations);
    EXPECT_EQ(seen.telegramsRefused, 0);
    EXPECT_EQ(seen.lastImage, test::carriedPart(encodedImage(kSectionLines)));
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(transferFailureText(TransferResult::Sent, strings), "");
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
  const TransferResult result = transfer.run([&](int) {
    const std::size_t now = stamp.catchUp().bytesReceived - before;
    if (now > taken) writes.push_back(now - taken);
    taken = now;
  });
  ASSERT_EQ(result, TransferResult::Sent) << transfer.lastError();
  EXPECT_EQ(writes, (std::vector<std::size_t>{9, 300, 300, 300, 300, 300, 120, 2}));

  ASSERT_TRUE(waitFor(stamp, [](const SimCounts& seen) { return seen.telegramsAccepted == 1; }));
  const Telegram telegram = stamp.report().snapshot().lastTelegram;
  EXPECT_EQ(test::hexBytes(telegram, 0, 9), "02 41 32 30 30 31 36 32 30");  // STX "A2" "001620"
  EXPECT_EQ(test::hexBytes(telegram, 1629, 2), "03 11");  // ETX and the check byte
}

// A failure on the line ends with "Fehler", progress back at 0, and no
// telegram the stamp would take.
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
    EXPECT_EQ(run(), TransferResult::Failed);
    EXPECT_EQ(progress, c.progress);
    EXPECT_TRUE(transfer.portError().failed());
    EXPECT_EQ(stamp.report().snapshot().telegramsAccepted, 0);
    EXPECT_TRUE(prompter.messages.empty());
  }
  EXPECT_EQ(transferFailureText(TransferResult::Failed, strings), "Fehler");
}

// The stamp goes (adapter pulled) after the third write: the next write
// fails as hung up, not by its time-out, and nothing hangs.
TEST_F(TransferTest, PortThatVanishesInTheMiddleOfTheTelegram) {
  auto stamp = std::make_unique<SimulatorThread>(firmware("1.5"));
  ASSERT_TRUE(stamp->ready()) << stamp->error();
  answeredOn(*stamp);
  const TransferResult result = transfer.run([&](int position) {
    progress.push_back(position);
    if (position == 450) stamp.reset();
  });
  EXPECT_EQ(result, TransferResult::Failed);
  EXPECT_EQ(progress, std::vector<int>({0, 50, 150, 170, 300, 450, 0}));
  EXPECT_EQ(transfer.portError().kind, platform::SerialErrorKind::HungUp);
}

TEST_F(TransferTest, PortHeldByAnotherProcess) {
  SimulatorThread stamp(firmware("1.5"));
  ASSERT_TRUE(stamp.ready()) << stamp.error();
  struct Case {
    const char* firmware;
    std::size_t messages;
  };
  // Only the preparation exchange reports its port in a message box.
  const Case cases[] = {{"1.5", 1}, {"1.3", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firmware);
    prompter.messages.clear();
    Identification identification{};
    std::copy(c.firmware, c.firmware + 3, identification.begin() + kFirmwareOffset);
    transfer.setDevice(stamp.slavePath(), identification);
    test::LockHolder other(stamp.slavePath());
    ASSERT_TRUE(other.locked());
    EXPECT_EQ(run(), TransferResult::Failed);
    EXPECT_EQ(transfer.portError().kind, platform::SerialErrorKind::InUse);
    ASSERT_EQ(prompter.messages.size(), c.messages);
    if (c.messages == 0) continue;
    EXPECT_EQ(prompter.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(prompter.messages[0].text, stamp.slavePath() + " nicht existiert");
    EXPECT_EQ(prompter.messages[0].title, "Fehler");
  }
}

// The port is never touched: a firmware that wants the preparation and a port
// that does not exist would show a message box if it were.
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
  };
  const Case cases[] = {
      {"missing file", ""},
      {"wrong header", imprintFile(kSectionLines, "KALVOR Marquetto K35:")},
      {"seven section lines", imprintFile(sevenLines)},
      {"header alone", imprintFile({})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::remove(workingCopy.c_str());
    if (!c.content.empty()) test::writeFile(workingCopy, c.content);
    EXPECT_EQ(run(), TransferResult::Unreadable);
    EXPECT_EQ(progress, std::vector<int>({0, 0}));
    EXPECT_TRUE(prompter.messages.empty());
  }
  EXPECT_EQ(transferFailureText(TransferResult::Unreadable, strings),
            "Datei kann nicht gelesen werden");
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
  EXPECT_EQ(run(), TransferResult::Unreadable);
  EXPECT_EQ(progress, std::vector<int>({0, 0}));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].kind, MessageKind::Error);
  EXPECT_EQ(prompter.messages[0].text,
            "Der Abdruck 27 hat zu viele Elemente und wird nicht \xFC"
            "bertragen.");
  EXPECT_EQ(prompter.messages[0].title, "Fehler");
  EXPECT_EQ(transfer.lastError(), "imprint 27 needs 21 descriptors, the stamp holds 20");
}

TEST_F(TransferTest, ExternalImageIsSentOnceThenTheWorkingCopyAgain) {
  const RawImage external = test::patternImage();
  const std::string imageFile = dir.file("extern.pcr");
  test::writeFile(imageFile, hexImageText(external));
  ExternalImage image{};
  ASSERT_EQ(readExternalImage(imageFile, image), ExternalImageRead::Ok);

  SimulatorThread stamp(firmware("1.5"));
  ASSERT_TRUE(stamp.ready()) << stamp.error();
  answeredOn(stamp);
  transfer.setExternalImage(image);
  ASSERT_TRUE(transfer.hasExternalImage());
  EXPECT_EQ(run(), TransferResult::Sent) << transfer.lastError();
  EXPECT_EQ(progress, kProgressWithPreparation);
  EXPECT_FALSE(transfer.hasExternalImage());
  ASSERT_TRUE(waitFor(stamp, [](const SimCounts& seen) { return seen.telegramsAccepted == 1; }));
  EXPECT_EQ(stamp.report().snapshot().lastImage, test::carriedPart(external));

  EXPECT_EQ(run(), TransferResult::Sent) << transfer.lastError();
  ASSERT_TRUE(waitFor(stamp, [](const SimCounts& seen) { return seen.telegramsAccepted == 2; }));
  EXPECT_EQ(stamp.report().snapshot().lastImage, test::carriedPart(encodedImage(kSectionLines)));
}

// A failed external transfer clears the image too: the next try sends the
// working copy, as after a success.
TEST_F(TransferTest, FailedExternalTransferClearsTheImage) {
  ExternalImage image{};
  const std::string magic(kImageMagic);
  std::copy(magic.begin(), magic.end(), image.begin());
  transfer.setExternalImage(image);
  transfer.setDevice(dir.file("no-such-port"), Identification{});
  EXPECT_EQ(run(), TransferResult::Failed);
  EXPECT_EQ(progress, std::vector<int>({0, 50, 0}));
  EXPECT_FALSE(transfer.hasExternalImage());
}

}  // namespace
}  // namespace k36
