// The device fault matrix: every fault of the simulated stamp, a port that
// another process holds and an adapter pulled out, against the transfer (on
// firmware 1.3 and on 1.5, which wants the preparation exchange), the port
// resolution and the device query. Each cell ends in its own outcome within
// the time-outs of the exchanges it made, and then a good transfer on a fresh
// stamp, through the same objects, still gets through.
//
// With K36_FAULT_MATRIX_TABLE=<file> the cells that ran are also written to
// that file as a Markdown table.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "device/device_info.h"
#include "device/exchange_limits.h"
#include "device/fault_matrix_table.h"
#include "device/plugged_stamp.h"
#include "device/port_discovery.h"
#include "device/port_resolution.h"
#include "device/serial_error_text.h"
#include "device/transfer.h"
#include "device/transfer_display.h"
#include "model/string_table.h"
#include "platform/other_process.h"
#include "support/fake_sysfs.h"
#include "support/memory_settings.h"
#include "support/temp_dir.h"

namespace k36 {
namespace {

using sim::SimCounts;
using sim::SimEvent;
using sim::SimOptions;
using std::chrono::milliseconds;

enum class Operation : std::size_t { Transfer13, Transfer15, Resolution, DeviceQuery };
constexpr std::size_t kOperationCount = 4;
const std::array<const char*, kOperationCount> kOperationNames = {
    "transfer 1.3", "transfer 1.5", "port resolution", "device query"};
const std::array<const char*, kOperationCount> kOperationIds = {"Transfer13", "Transfer15",
                                                                "Resolution", "DeviceQuery"};

// When the stamp's adapter is pulled out: before the operation starts, or in
// the middle of it (the transfer after its third telegram piece, a query
// when the question reaches the stamp, before it answers).
enum class Removal { None, Before, During };

// How a fault is brought about.
struct Setup {
  bool SimOptions::*mode = nullptr;  // the simulator's fault mode, if any
  std::size_t hangUpAfter = 0;       // telegram bytes before the line goes dead; 0: never
  Removal removal = Removal::None;
  bool heldByOther = false;
};

Setup simulated(bool SimOptions::*mode) {
  Setup setup;
  setup.mode = mode;
  return setup;
}

Setup hangUpAfter(std::size_t bytes) {
  Setup setup;
  setup.hangUpAfter = bytes;
  return setup;
}

Setup removed(Removal when) {
  Setup setup;
  setup.removal = when;
  return setup;
}

Setup heldByOther() {
  Setup setup;
  setup.heldByOther = true;
  return setup;
}

// The outcome of each operation, in the order of kOperationNames. In a
// transfer's progress, "[n] " is a step that may or may not come: a
// pseudo-terminal takes a piece at once, so a line that goes dead with the
// piece's bytes is seen either while that piece is written or at the next.
struct Fault {
  const char* id;
  const char* name;
  Setup setup;
  std::array<const char*, kOperationCount> expected;
};

constexpr const char* kSent = "sent";
constexpr const char* kReady = "ready, firmware 1.5";
constexpr const char* kNoPort = "failed, string 143";
constexpr const char* kVersions = "firmware \"1.5\", special \"000\", bootware \"1.0\"";
constexpr const char* kFailureDisplay = "failure display, string 143";
constexpr const char* kNothingSent = "Fehler; progress 0 50 0";
constexpr const char* kPortMissing = "Fehler; box \"<port> nicht existiert\"; progress 0 50 0";
constexpr const char* kNoise =
    "firmware <12 bytes of noise>, special <7 bytes of noise>, bootware <4 bytes of noise>";

// clang-format off
const Fault kFaults[] = {
    {"Silent", "silent", simulated(&SimOptions::silent),
     {kSent, kNothingSent, kNoPort, kFailureDisplay}},
    {"ShortIdentification", "short identification (13 bytes)",
     simulated(&SimOptions::shortIdentification),
     {kSent, kSent, kNoPort, kFailureDisplay}},
    {"ShortBootware", "short bootware (5 bytes)", simulated(&SimOptions::shortBootware),
     {kSent, kSent, kReady, kFailureDisplay}},
    {"ShortPreparation", "1634-byte preparation", simulated(&SimOptions::shortPreparation),
     {kSent, kNothingSent, kReady, kVersions}},
    {"Garbage", "garbage", simulated(&SimOptions::garbage),
     {kSent, kSent, "ready, firmware 0", kNoise}},
    // The Xoff that comes when the image's port turns flow control on may
    // overtake the first piece or not.
    {"XoffHeld", "Xoff held", simulated(&SimOptions::xoffHeld),
     {kNothingSent, "Fehler; progress 0 50 150 [170] 0", kReady, kFailureDisplay}},
    {"HangUpAfter1", "hang-up after 1 telegram byte", hangUpAfter(1),
     {"Fehler; progress 0 50 [170] 0", "Fehler; progress 0 50 150 [170] 0", kReady, kVersions}},
    {"HangUpAfter9", "hang-up after 9 telegram bytes", hangUpAfter(9),
     {"Fehler; progress 0 50 [170] 0", "Fehler; progress 0 50 150 [170] 0", kReady, kVersions}},
    {"HangUpAfter300", "hang-up after 300 telegram bytes", hangUpAfter(300),
     {"Fehler; progress 0 50 170 [300] 0", "Fehler; progress 0 50 150 170 [300] 0",
      kReady, kVersions}},
    {"HangUpAfter1629", "hang-up after 1629 telegram bytes", hangUpAfter(1629),
     {"Fehler; progress 0 50 170 300 450 600 750 900 [970] 0",
      "Fehler; progress 0 50 150 170 300 450 600 750 900 [970] 0", kReady, kVersions}},
    {"PortHeld", "port held by another process", heldByOther(),
     {kNothingSent, kPortMissing, kNoPort, kFailureDisplay}},
    {"RemovedBefore", "port removed before the exchange", removed(Removal::Before),
     {kNothingSent, kPortMissing, kNoPort, kFailureDisplay}},
    {"RemovedDuring", "port removed during the exchange", removed(Removal::During),
     {"Fehler; progress 0 50 170 300 450 0", "Fehler; progress 0 50 150 170 300 450 0",
      kNoPort, kFailureDisplay}},
};
// clang-format on
constexpr std::size_t kFaultCount = std::size(kFaults);

constexpr int kPulledAfter = 450;

// A failure may take this much longer than its time-outs: scheduling on a
// busy machine, never a time-out of its own.
constexpr milliseconds kSlack{2000};

// The stored port and, when it fails, the same port confirmed in the dialog.
constexpr int kTriesAtMost = 2;

Identification identificationOf(const std::string& firmware) {
  Identification identification{};
  std::copy(firmware.begin(), firmware.end(), identification.begin() + kFirmwareOffset);
  return identification;
}

// A reply text as the table shows it: quoted when it is plain ASCII.
std::string shownText(const std::string& text) {
  const bool plain =
      std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
  if (plain) return "\"" + text + "\"";
  return "<" + std::to_string(text.size()) + " bytes of noise>";
}

// Whether observed is the expected outcome, with or without its "[n] " step.
bool isOutcome(const std::string& observed, const std::string& expected) {
  const std::size_t open = expected.find('[');
  const std::size_t close = expected.find("] ", open);
  if (open == std::string::npos || close == std::string::npos) return observed == expected;
  const std::string before = expected.substr(0, open);
  const std::string after = expected.substr(close + 2);
  return observed == before + after ||
         observed == before + expected.substr(open + 1, close - open - 1) + " " + after;
}

std::string shownNumber(double value) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << value;
  return text.str();
}

const std::string kWorkingCopy =
    "KALVOR Marquetto K36:\r\n[1A]#1#162#\"MUSTER\"#8#156#h1+h2+\":\"+m1+m2\r\n"
    "[1B]#2#214#n3+n4+n5+n6+n7+n8\r\n[2A]\r\n[2B]\r\n[3A]\r\n[3B]\r\n[4A]\r\n[4B]\r\n";

test::MatrixTable& matrixTable() {
  static test::MatrixTable table(
      [] {
        std::vector<std::string> names;
        for (const Fault& fault : kFaults) names.emplace_back(fault.name);
        return names;
      }(),
      std::vector<std::string>(kOperationNames.begin(), kOperationNames.end()));
  return table;
}

// Writes the table once every cell of this run has had its turn.
class MatrixTableWriter : public ::testing::Environment {
 public:
  void TearDown() override {
    const char* file = std::getenv("K36_FAULT_MATRIX_TABLE");
    if (file == nullptr || matrixTable().empty()) return;
    std::ofstream(file) << matrixTable().markdown();
  }
};

[[maybe_unused]] const ::testing::Environment* const kTableWriter =
    ::testing::AddGlobalTestEnvironment(new MatrixTableWriter);

struct Observed {
  std::string outcome;
  milliseconds limit{0};
};

using Cell = std::tuple<std::size_t, Operation>;

// One adapter, ttyUSB0, remembered as the stamp's port in COM mode. Whenever
// the port dialog opens, the user confirms the port it preselects.
class FaultMatrixTest : public ::testing::TestWithParam<Cell> {
 protected:
  FaultMatrixTest() {
    tree.addUsbTerminal("ttyUSB0", "1-2", "0403", "ftdi_sio");
    test::writeFile(workingCopy, kWorkingCopy);
    settings.values = {{"FTDI USB", "0"}, {"Com Port", port}};
  }

  const Fault& fault() const { return kFaults[std::get<0>(GetParam())]; }
  Operation operation() const { return std::get<1>(GetParam()); }
  bool isTransfer() const {
    return operation() == Operation::Transfer13 || operation() == Operation::Transfer15;
  }
  std::string firmware() const { return operation() == Operation::Transfer13 ? "1.3" : "1.5"; }

  SimOptions stampOptions() const {
    SimOptions options;
    options.firmware = firmware();
    if (fault().setup.mode) options.*fault().setup.mode = true;
    if (fault().setup.hangUpAfter > 0) options.hangUpAfter = fault().setup.hangUpAfter;
    return options;
  }

  std::optional<SimEvent> pulledOnQuestion() const {
    if (fault().setup.removal != Removal::During || isTransfer()) return std::nullopt;
    return operation() == Operation::Resolution ? SimEvent::Identification : SimEvent::Bootware;
  }

  Observed perform(test::PluggedStamp& stamp) {
    switch (operation()) {
      case Operation::Transfer13:
      case Operation::Transfer15:
        return runTransfer(stamp);
      case Operation::Resolution:
        return runResolution();
      case Operation::DeviceQuery:
        break;
    }
    return runDeviceQuery();
  }

  // The transfer on the column's firmware, whatever the stamp answered.
  Observed runTransfer(test::PluggedStamp& stamp) {
    transfer.setDevice(port, identificationOf(firmware()));
    const std::optional<int> hangUp = test::progressAfterByte(fault().setup.hangUpAfter);
    const bool pullDuring = fault().setup.removal == Removal::During;
    std::vector<int> progress;
    const TransferOutcome outcome =
        transfer.run(TransferSource::workingCopy(workingCopy), [&](int position) {
          progress.push_back(position);
          // On a real line the pieces leave at 9600 baud; a pseudo-terminal
          // takes them at once, so the line is given the time to go dead
          // where it would.
          if (hangUp == position) stamp.waitFor([](const SimCounts& seen) { return seen.hungUp; });
          if (pullDuring && position == kPulledAfter) stamp.pull();
        });
    const bool prepared = operation() == Operation::Transfer15;
    return {transferOutcome(outcome, progress, stamp),
            test::transferLimit(prepared, progress, outcome.sent())};
  }

  // In the transfer window's words: its failure line and the box before it.
  std::string transferOutcome(const TransferOutcome& result, const std::vector<int>& progress,
                              const test::PluggedStamp& stamp) {
    if (result.sent()) {
      const bool taken =
          stamp.waitFor([](const SimCounts& seen) { return seen.telegramsAccepted == 1; });
      return taken ? kSent : "sent, but the stamp took no telegram";
    }
    const TransferDisplay display = transferDisplay(result, port);
    std::string outcome = strings.text(display.failureText);
    if (display.box)
      outcome +=
          "; box \"" +
          withPortHidden(fillPlaceholder(strings.text(display.box->text), display.box->value)) +
          "\"";
    outcome += "; progress";
    for (const int position : progress) outcome += " " + std::to_string(position);
    return outcome;
  }

  std::string withPortHidden(std::string text) const {
    for (std::size_t at = text.find(port); at != std::string::npos; at = text.find(port, at))
      text.replace(at, port.size(), "<port>");
    return text;
  }

  Observed runResolution() {
    switch (resolvePort(discovery, settings, confirm)) {
      case Resolution::Ready:
        return {"ready, firmware " + shownNumber(firmwareVersion(discovery.identification())),
                test::resolutionLimit(kTriesAtMost)};
      case Resolution::Failed:
        return {kNoPort, test::resolutionLimit(kTriesAtMost)};
      case Resolution::Cancelled:
        break;
    }
    return {"cancelled", test::resolutionLimit(kTriesAtMost)};
  }

  Observed runDeviceQuery() {
    const DeviceInfo info = queryDeviceInfo(discovery, settings, confirm);
    if (!info.versions) return {kFailureDisplay, test::deviceQueryLimit(kTriesAtMost)};
    return {"firmware " + shownText(info.versions->firmware) + ", special " +
                shownText(info.versions->specialProgram) + ", bootware " +
                shownText(info.versions->bootware),
            test::deviceQueryLimit(kTriesAtMost)};
  }

  // A fresh stamp at the same port: resolution and transfer through the
  // objects that met the fault. Empty when the imprints reached the stamp.
  std::string goodTransferAfterwards() {
    SimOptions good;
    good.firmware = "1.5";
    test::PluggedStamp fresh(port, good);
    if (!fresh.ready()) return "no fresh stamp";
    if (resolvePort(discovery, settings, confirm) != Resolution::Ready)
      return "port resolution failed: " + serialErrorText(discovery.portError());
    transfer.setDevice(discovery.portName(), discovery.identification());
    const TransferOutcome outcome = transfer.run(TransferSource::workingCopy(workingCopy), {});
    if (!outcome.sent())
      return "transfer failed: " + serialErrorText(outcome.portError) + " (reason " +
             std::to_string(static_cast<int>(outcome.reason)) + ")";
    if (!fresh.waitFor([](const SimCounts& seen) { return seen.telegramsAccepted == 1; }))
      return "the stamp took no telegram";
    return {};
  }

  const PortChooser confirm = [](const std::vector<std::string>&, const std::string& initial) {
    return std::optional<std::string>(initial);
  };

  test::TempDir dir;
  test::FakeSysfs tree{dir.path()};
  std::string port = tree.port("ttyUSB0");
  std::string workingCopy = dir.file("lines.pce");
  PortDiscovery discovery{PortRoots{tree.sysfs, tree.dev}};
  test::MemorySettings settings;
  StringTable strings = StringTable::german();
  Transfer transfer;
};

TEST_P(FaultMatrixTest, EndsInItsOutcomeInTimeAndTheNextTransferGetsThrough) {
  auto stamp = std::make_unique<test::PluggedStamp>(port, stampOptions(), pulledOnQuestion());
  ASSERT_TRUE(stamp->ready());
  // The transfer dialog asks the identification while it resolves the port;
  // a stamp that holds Xoff sends it behind that answer.
  if (isTransfer()) discovery.tryPort(port);
  if (fault().setup.removal == Removal::Before) stamp->pull();
  std::optional<test::LockHolder> otherProcess;
  if (fault().setup.heldByOther) {
    otherProcess.emplace(port);
    ASSERT_TRUE(otherProcess->locked());
  }

  const auto start = std::chrono::steady_clock::now();
  const Observed observed = perform(*stamp);
  const auto took =
      std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start);
  otherProcess.reset();
  stamp.reset();
  const std::string afterwards = goodTransferAfterwards();

  matrixTable().add(std::get<0>(GetParam()), static_cast<std::size_t>(operation()),
                    {observed.outcome, took, observed.limit, afterwards.empty()});
  EXPECT_PRED2(isOutcome, observed.outcome,
               fault().expected[static_cast<std::size_t>(operation())]);
  EXPECT_LE(took, observed.limit + kSlack);
  EXPECT_EQ(afterwards, "");
}

// How the test list shows a cell's operation.
void PrintTo(Operation operation, std::ostream* out) {
  *out << kOperationNames[static_cast<std::size_t>(operation)];
}

std::string cellName(const ::testing::TestParamInfo<Cell>& info) {
  return std::string(kFaults[std::get<0>(info.param)].id) + "_" +
         kOperationIds[static_cast<std::size_t>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultMatrixTest,
    ::testing::Combine(::testing::Range<std::size_t>(0, kFaultCount),
                       ::testing::Values(Operation::Transfer13, Operation::Transfer15,
                                         Operation::Resolution, Operation::DeviceQuery)),
    cellName);

}  // namespace
}  // namespace k36
