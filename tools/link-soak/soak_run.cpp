// Running the operation of a run against its stamp and naming the outcome.
#include "soak_run.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <vector>

#include "device/device_info.h"
#include "device/device_query.h"
#include "device/image_encoder.h"
#include "device/serial_port.h"
#include "device/transfer.h"
#include "k36-sim/device_replies.h"
#include "k36-sim/simulator_thread.h"
#include "promise.h"
#include "storage/save_load.h"

namespace k36::soak {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

const std::vector<std::string> kSectionLines = {
    "[1A]#1#162#\"MUSTER\"#8#156#h1+h2+\":\"+m1+m2",
    "[1B]#1#211#d1+d2+\".\"+mo1+mo2+\".\"+y3+y4#2#214#n3+n4+n5+n6+n7+n8",
    "[2A]",
    "[2B]#3#162#\"EINGANG\"",
    "[3A]",
    "[3B]",
    "[4A]",
    "[4B]"};

// The bytes of the raw image a telegram carries: "RA01" and the imprint blocks.
constexpr std::size_t kCarriedBytes = 812;

// The pause between a question and the read of its answer, and between the
// opening of the image's port and its first write.
constexpr milliseconds kPause{10};

milliseconds questionBound(std::size_t replySize) {
  return writeTimeout(2) + kPause + readTimeout(replySize);
}

// The writes the progress shows done and, when the transfer failed on its
// way, the one after them.
milliseconds imageBound(const std::vector<int>& progress, bool failed) {
  milliseconds bound = kOutputHeldCheck + kPause;
  std::size_t written = 0;
  for (const int position : progress) {
    const std::size_t bytes = telegramBytesAt(position);
    if (bytes > written) bound += writeTimeout(bytes - written);
    written = std::max(written, bytes);
  }
  if (!failed) return bound;
  for (int position = 0; position <= kProgressRange; ++position) {
    if (telegramBytesAt(position) > written)
      return bound + writeTimeout(telegramBytesAt(position) - written);
  }
  return bound;
}

// The text of a reply from offset to its first zero byte or its end.
std::string textAt(const sim::Bytes& reply, std::size_t offset) {
  std::string text;
  for (std::size_t i = offset; i < reply.size() && reply[i] != 0; ++i)
    text.push_back(static_cast<char>(reply[i]));
  return text;
}

// The size bytes the program reads: stray bytes first, then the answer.
sim::Bytes readAs(const sim::SimOptions& stamp, const sim::Bytes& answer) {
  sim::Bytes bytes = sim::strayBytes(stamp.strayBytes);
  bytes.insert(bytes.end(), answer.begin(), answer.end());
  bytes.resize(answer.size());
  return bytes;
}

std::string transferOutcome(const RunPlan& plan, const SoakBench& bench,
                            const sim::SimulatorThread& stamp, const TransferOutcome& sent) {
  switch (sent.reason) {
    case TransferReason::Sent:
      break;
    case TransferReason::Unreadable:
    case TransferReason::MissingLines:
    case TransferReason::TooManyDescriptors:
      return "refused: unreadable working copy";
    default:
      return "refused: " + reasonName(sent.portError.kind);
  }
  const sim::SimCounts seen = stamp.catchUp();
  if (seen.telegramsAccepted != 1) return "sent, not taken";
  if (seen.lastImage != bench.expectedImage()) return "sent, wrong image";
  // Stray bytes shift the identification, so the firmware the program reads
  // is not the stamp's; noise has no number in it.
  if (plan.fault != FaultKind::StrayBytes) {
    const bool wanted =
        plan.fault != FaultKind::GarbledIdentification && wantsPreparation(plan.firmware);
    if (wanted && seen.acknowledgements != 1) return "sent, preparation skipped";
    if (!wanted && seen.preparations != 0) return "sent, preparation not wanted";
  }
  return "accepted";
}

RunResult runTransfer(const RunPlan& plan, const SoakBench& bench, std::size_t copy,
                      const sim::SimulatorThread& stamp) {
  RunResult result;
  result.bound = questionBound(kIdentificationSize);
  Identification identification{};
  platform::SerialError why;
  if (!queryIdentification(stamp.slavePath(), identification, &why)) {
    result.outcome = "no answer: " + reasonName(why.kind);
    return result;
  }
  Transfer transfer;
  transfer.setDevice(stamp.slavePath(), identification);
  std::vector<int> progress;
  // A pseudo-terminal takes each write at once; the stamp takes it before
  // the next, as the line would.
  const TransferOutcome sent =
      transfer.run(TransferSource::workingCopy(bench.workingCopy(copy)), [&](int position) {
        progress.push_back(position);
        stamp.catchUp();
      });
  if (needsPreparation(identification))
    result.bound += writeTimeout(2) + readTimeout(kPreparationReplySize) + writeTimeout(1);
  result.bound += imageBound(progress, !sent.sent());
  result.outcome = transferOutcome(plan, bench, stamp, sent);
  return result;
}

// What the information must show: the texts of the replies as the program
// reads them, stray bytes and all.
DeviceVersions expectedVersions(const sim::SimOptions& stamp) {
  const sim::Bytes identification = readAs(stamp, sim::identificationReply(stamp));
  const sim::Bytes bootware = readAs(stamp, sim::bootwareReply(stamp));
  return {textAt(identification, kFirmwareOffset), textAt(identification, kSpecialProgramOffset),
          textAt(bootware, kBootwareOffset)};
}

RunResult runInformation(const RunPlan& plan, const sim::SimulatorThread& stamp) {
  RunResult result;
  result.bound = questionBound(kIdentificationSize) + questionBound(kBootwareReplySize);
  platform::SerialError why;
  const std::optional<DeviceVersions> versions = queryDeviceVersions(stamp.slavePath(), &why);
  if (!versions) {
    result.outcome = "failed: " + reasonName(why.kind);
    return result;
  }
  const DeviceVersions expected = expectedVersions(plan.stamp);
  const bool same = versions->firmware == expected.firmware &&
                    versions->specialProgram == expected.specialProgram &&
                    versions->bootware == expected.bootware;
  result.outcome = same ? "accepted" : "wrong values";
  return result;
}

}  // namespace

SoakBench::SoakBench(const std::string& folder, std::size_t copies) {
  ImageEncoder encoder;
  m_ok = encoder.encode(kSectionLines).ok();
  m_expectedImage = encoder.rawImage();
  std::fill(m_expectedImage.begin() + kCarriedBytes, m_expectedImage.end(), std::uint8_t{0});
  for (std::size_t copy = 0; copy < copies; ++copy) {
    m_workingCopies.push_back(folder + "/lines-" + std::to_string(copy) + ".pce");
    std::ofstream file(m_workingCopies.back(), std::ios::binary);
    file << kHeaderLine << "\r\n";
    for (const std::string& line : kSectionLines) file << line << "\r\n";
    m_ok = m_ok && file.good();
  }
}

SoakBench::~SoakBench() {
  for (const std::string& path : m_workingCopies) std::remove(path.c_str());
}

RunResult performRun(const RunPlan& plan, const SoakBench& bench, std::size_t copy) {
  sim::SimulatorThread stamp(plan.stamp);
  if (!stamp.ready()) return {"no stamp: " + stamp.error(), milliseconds(0), milliseconds(0)};
  const Clock::time_point start = Clock::now();
  RunResult result = plan.operation == Operation::Transfer ? runTransfer(plan, bench, copy, stamp)
                                                           : runInformation(plan, stamp);
  result.took = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
  return result;
}

}  // namespace k36::soak
