// k36 send, info and ports against the simulated stamp on a pseudo-terminal.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

#include "device/image_telegram.h"
#include "k36-sim/simulator_thread.h"
#include "support/fake_sysfs.h"
#include "support/imprint_files.h"
#include "support/temp_dir.h"
#include "tools/cli_run.h"

namespace k36 {
namespace {

using sim::SimCounts;
using sim::SimOptions;
using test::runK36;

// Upper bound for each waitFor on the stamp's report. The stamp's counts can trail the return of
// the command that caused them, so tests wait for a count instead of reading a snapshot at once.
constexpr std::chrono::seconds kEventLimit{20};

// These are the progress lines every firmware case shares from 170 on. The cases differ only in
// what comes before: 0 and 50 for firmware 1.3, and also 150 for 1.5.
constexpr const char* kProgressAfterPreparation =
    "progress 170/1000\nprogress 300/1000\nprogress 450/1000\nprogress 600/1000\n"
    "progress 750/1000\nprogress 900/1000\nprogress 970/1000\nprogress 1000/1000\n";

// The part of the hexadecimal image the telegram carries.
std::string carriedText(const std::string& hexImage) {
  // Both images are cut to the first kTelegramPayloadSize characters, so any hex text beyond the
  // telegram's payload is left out of the comparison.
  return hexImage.substr(0, kTelegramPayloadSize);
}

// The reason comes last, after the progress of whatever went out before.
std::string lastLine(std::string text) {
  // One trailing newline is dropped first so that rfind finds the newline before the last line.
  // For "progress 0/1000\nerr\n" that newline is at index 15 and the result is "err".
  if (!text.empty() && text.back() == '\n') text.pop_back();
  const std::size_t newline = text.rfind('\n');
  // Without a newline the text is one line and comes back whole; empty text gives an empty string.
  return newline == std::string::npos ? text : text.substr(newline + 1);
}

class DeviceCommandsTest : public ::testing::Test {
 protected:
  // Members initialise in declaration order, so dir exists before imprints and image take paths in
  // it; the body then writes the two-imprint example to set.pce.
  DeviceCommandsTest() { test::writeFile(imprints, test::kExampleSetTwoImprints); }

  test::TempDir dir;
  std::string imprints = dir.file("set.pce");
  std::string image = dir.file("set.pcr");
};

// What k36 image writes is what the stamp receives, whether the imprint file
// or the image file is sent.
TEST_F(DeviceCommandsTest, SendDeliversTheImageOfKImage) {
  // The reference image is what k36 image writes; each send below must deliver the same carried
  // text.
  ASSERT_EQ(runK36({"image", imprints, "-o", image}).status, 0);
  const std::string written = test::readFile(image);
  struct Case {
    const char* firmware;
    std::string progress;
  };
  // Stderr must match exactly, so a progress step added to or dropped from send for either
  // firmware changes these strings.
  const Case cases[] = {
      {"1.3", std::string("progress 0/1000\nprogress 50/1000\n") + kProgressAfterPreparation},
      {"1.5", std::string("progress 0/1000\nprogress 50/1000\nprogress 150/1000\n") +
                  kProgressAfterPreparation}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firmware);
    SimOptions options;
    options.firmware = c.firmware;
    // A fresh stamp per firmware, so its accepted count starts at zero and matches sent.
    sim::SimulatorThread stamp(options);
    ASSERT_TRUE(stamp.ready()) << stamp.error();
    int sent = 0;
    // The imprint file and the image file go to the same stamp in turn. Because sent counts them,
    // the second wait needs the second acceptance and cannot pass on the first.
    for (const std::string& file : {imprints, image}) {
      const test::CliRun run = runK36({"send", file, "--port", stamp.slavePath()});
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(run.out, "sent to " + stamp.slavePath() + "\n");
      EXPECT_EQ(run.err, c.progress);
      ++sent;
      // Waiting for the count before reading lastImage keeps the comparison from seeing the
      // previous telegram's image.
      ASSERT_TRUE(stamp.report().waitFor(
          [sent](const SimCounts& seen) { return seen.telegramsAccepted == sent; }, kEventLimit));
      EXPECT_EQ(carriedText(hexImageText(stamp.report().snapshot().lastImage)),
                carriedText(written));
    }
  }
}

// On a terminal the steps redraw one bar; it ends on its own line when done.
TEST_F(DeviceCommandsTest, SendOnATerminalRedrawsOneProgressBar) {
  sim::SimulatorThread stamp(SimOptions{});
  ASSERT_TRUE(stamp.ready()) << stamp.error();
  std::ostringstream out;
  std::ostringstream err;
  // The fourth argument is true only here; runK36 passes three, so its sends print progress lines
  // instead of the redrawn bar.
  ASSERT_EQ(cli::run({"send", imprints, "--port", stamp.slavePath()}, out, err, true), 0)
      << err.str();
  const std::string bars = err.str();
  // The one newline is the last character: each redraw returns the cursor with \r, and the bar
  // gets its own line only at the end.
  EXPECT_EQ(bars.find('\n'), bars.size() - 1) << bars;
  // rfind from position 0 can match only at the start, so this checks that the output begins with
  // "\r[".
  EXPECT_EQ(bars.rfind("\r[", 0), 0u) << bars;
  const std::string end = "] 100 %  1631/1631 bytes\n";
  EXPECT_EQ(bars.substr(bars.size() - end.size()), end);
}

TEST_F(DeviceCommandsTest, SendFailsWithExitOne) {
  SimOptions silentOptions;
  silentOptions.silent = true;
  sim::SimulatorThread silent(silentOptions);
  ASSERT_TRUE(silent.ready()) << silent.error();
  SimOptions holdingOptions;
  holdingOptions.firmware = "1.3";
  holdingOptions.xoffHeld = true;
  sim::SimulatorThread holding(holdingOptions);
  ASSERT_TRUE(holding.ready()) << holding.error();
  test::writeFile(dir.file("other.pcr"), "RA02");
  struct Case {
    const char* name;
    std::string file;
    std::string port;
    std::string errorStart;
  };
  // The two file cases use the silent stamp's port; their reasons name the file, not the port.
  const Case cases[] = {
      {"silent stamp", imprints, silent.slavePath(),
       silent.slavePath() + ": the stamp does not answer"},
      {"no image file", dir.file("other.pcr"), silent.slavePath(),
       dir.file("other.pcr") + ": not a file of external imprints"},
      {"missing image file", dir.file("missing.pcr"), silent.slavePath(),
       dir.file("missing.pcr") + ": cannot be read"},
      {"stamp holding the line", imprints, holding.slavePath(),
       holding.slavePath() + ": the stamp did not take the imprints (Output to " +
           holding.slavePath() + " is held by the device (Xoff))"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const test::CliRun run = runK36({"send", c.file, "--port", c.port});
    EXPECT_EQ(run.status, 1);
    // Only the start of the last line is compared. Progress lines may come before it, and the
    // held-line reason may go on after the given text.
    EXPECT_EQ(lastLine(run.err).substr(0, c.errorStart.size()), c.errorStart) << run.err;
  }
  // No case got a telegram accepted by either stamp.
  EXPECT_EQ(silent.report().snapshot().telegramsAccepted, 0);
  EXPECT_EQ(holding.report().snapshot().telegramsAccepted, 0);
}

// A file the stamp cannot take is refused before the port is touched, with
// one line of the tool's own and the same words as k36 image.
TEST_F(DeviceCommandsTest, SendRefusesAFileTheStampCannotTakeWithOneLine) {
  const std::string damaged = test::damagedExampleSet();
  const std::string crowded = test::crowdedExampleSet();
  struct Case {
    const char* name;
    std::string content;
    std::string error;  // after "<path>: "
  };
  const Case cases[] = {
      {"damaged imprint", damaged, "imprint 28 is damaged"},
      {"too many descriptors", crowded, "imprint 29 needs 21 descriptors, the stamp holds 20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::SimulatorThread stamp(SimOptions{});
    ASSERT_TRUE(stamp.ready()) << stamp.error();
    const std::string path = dir.file("refused.pce");
    test::writeFile(path, c.content);
    const test::CliRun send = runK36({"send", path, "--port", stamp.slavePath()});
    EXPECT_EQ(send.status, 1);
    EXPECT_EQ(send.out, "");
    // The file is refused with exactly one line on stderr and nothing on stdout.
    EXPECT_EQ(send.err, path + ": " + c.error + "\n");
    const test::CliRun encode = runK36({"image", path, "-o", dir.file("refused.pcr")});
    // k36 image refuses the same file with the same line.
    EXPECT_EQ(encode.err, send.err);
    // The stamp answers in order: once a query after the refusal is
    // answered, anything the refused send had written would have been seen.
    ASSERT_EQ(runK36({"info", "--port", stamp.slavePath()}).status, 0);
    ASSERT_TRUE(stamp.report().waitFor(
        [](const SimCounts& seen) { return seen.bootwareQueries == 1; }, kEventLimit));
    const SimCounts seen = stamp.report().snapshot();
    // Only the info run shows at the stamp: its identification, no preparation, and no telegram
    // accepted or refused.
    EXPECT_EQ(seen.identifications, 1);
    EXPECT_EQ(seen.preparations, 0);
    EXPECT_EQ(seen.telegramsAccepted + seen.telegramsRefused, 0);
  }
}

TEST_F(DeviceCommandsTest, InfoPrintsTheThreeVersions) {
  SimOptions options;
  options.firmware = "1.4";
  options.special = "S1";
  options.bootware = "2.01";
  sim::SimulatorThread stamp(options);
  ASSERT_TRUE(stamp.ready()) << stamp.error();
  const test::CliRun run = runK36({"info", "--port", stamp.slavePath()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "firmware\t1.4\nspecial program\tS1\nbootware\t2.01\n");

  // A port path that does not exist gives exit 1 and the same "does not answer" reason, with the
  // cause in parentheses.
  const test::CliRun gone = runK36({"info", "--port", dir.file("gone")});
  EXPECT_EQ(gone.status, 1);
  EXPECT_EQ(gone.out, "");
  EXPECT_EQ(gone.err, dir.file("gone") + ": the stamp does not answer (" + dir.file("gone") +
                          " does not exist)\n");
}

TEST_F(DeviceCommandsTest, PortsListsPortsAndAdapters) {
  sim::SimulatorThread stamp;
  ASSERT_TRUE(stamp.ready()) << stamp.error();
  test::FakeSysfs tree(dir.path());
  tree.addPlatformTerminal("ttyS0");
  tree.addUsbTerminal("ttyUSB0", "1-2", "0403", "ftdi_sio");
  // ttyUSB0's device node leads to the simulated stamp's pseudo-terminal and opens; ttyS0 gets no
  // node and is listed as cannot open.
  tree.addDeviceNode("ttyUSB0", stamp.slavePath());
  const test::CliRun run = runK36({"ports", "--sysfs-root", tree.sysfs, "--dev-root", tree.dev});
  EXPECT_EQ(run.status, 0) << run.err;
  // Ports come first, then adapters, one tab-separated line each; only the USB terminal is listed
  // as an adapter.
  EXPECT_EQ(run.out, "port\t" + tree.port("ttyS0") + "\tcannot open\n" + "port\t" +
                         tree.port("ttyUSB0") + "\topens\n" + "adapter\t" + tree.port("ttyUSB0") +
                         "\n");
}

// Usage errors exit 2, kept apart from the 1 of a failed run. Here a required -o or --port is
// missing, an option lacks its value, or an option is spelled in a form the tool does not take
// (--out, -p, --other).
TEST(DeviceCommands, UsageErrorsExitWithTwo) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"image", "a.pce"},
                                             {"image", "a.pce", "--out", "b.pcr"},
                                             {"send", "a.pce"},
                                             {"send", "a.pce", "-p", "x"},
                                             {"info"},
                                             {"ports", "--sysfs-root"},
                                             {"ports", "--other", "x"}}) {
    EXPECT_EQ(runK36(args).status, 2) << args[0];
  }
}

}  // namespace
}  // namespace k36
