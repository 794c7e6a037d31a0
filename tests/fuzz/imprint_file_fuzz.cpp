// An imprint file with any content: the file probe and line readers, loading
// each imprint as the working copy, the Open command importing it, and the
// transfer reading and encoding it as the working copy.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "device/transfer.h"
#include "fuzz_support.h"
#include "model/imprint_set.h"
#include "model/preview.h"
#include "model/string_table.h"
#include "storage/file_commands.h"
#include "storage/save_load.h"
#include "storage/working_copy.h"
#include "support/recording_prompter.h"

namespace {

using k36::fuzz::require;

// A port that cannot exist: the transfer reads and encodes the working copy
// before it opens any port, and ends there.
constexpr const char* kNoPort = "/dev/null/k36-no-port";

struct Scratch {
  k36::fuzz::ScratchFolder folder;
  std::string chosen = folder.file("chosen.pce");
  std::string workingCopy = folder.file("lines.pce");
};

void readLines(const std::string& path) {
  k36::SaveLoad file;
  file.checkImprintFile(path, false);
  std::vector<std::string> lines;
  file.readAllLines(path, lines);
  for (int index = -1; index <= 9; ++index) file.readLine(path, index);
  for (int imprint = 1; imprint <= k36::kImprintCount; ++imprint) {
    for (const char* side : {"A", "B"}) {
      const int index = file.findSection(path, std::to_string(imprint) + side);
      require(index == -1 || (index >= 1 && static_cast<std::size_t>(index) < lines.size()),
              "a section is found only at a line of the file");
    }
  }
}

// Read-only, as a working copy that may not be written: nothing is reset.
void loadEachImprint(const std::string& path, const k36::StringTable& strings,
                     k36::ImprintSet& set) {
  k36::test::RecordingPrompter prompter;
  k36::WorkingCopy copy(path, prompter, strings);
  copy.setWritable(false);
  for (int imprint = 1; imprint <= k36::kImprintCount; ++imprint) copy.loadImprint(set, imprint);
  require(prompter.messages.empty(), "loading alone shows nothing");
}

std::vector<std::string> linesOf(const std::string& path) {
  std::vector<std::string> lines;
  k36::SaveLoad().readAllLines(path, lines);
  return lines;
}

// Open takes the file's eight section lines as they stand, and only from a
// file that holds each at its own line and whose four imprints all load; any
// other file leaves the working copy as it was.
void importFile(const Scratch& scratch, const k36::StringTable& strings, k36::ImprintSet& set) {
  k36::SaveLoad().resetWorkingCopy(scratch.workingCopy);
  const std::vector<std::string> before = linesOf(scratch.workingCopy);
  k36::test::RecordingPrompter prompter;
  prompter.fileAnswers.push_back(scratch.chosen);
  k36::WorkingCopy copy(scratch.workingCopy, prompter, strings);
  copy.setWritable(true);
  k36::FileCommands commands(copy, prompter, strings);
  std::string exportPath;
  const k36::FileCommandResult result = commands.importImprintFile(set, exportPath);
  const std::vector<std::string> after = linesOf(scratch.workingCopy);
  if (result != k36::FileCommandResult::Done) {
    require(after == before, "a refused file leaves the working copy as it was");
    return;
  }
  const std::vector<std::string> chosen = linesOf(scratch.chosen);
  require(after.size() == 1 + 2 * k36::kImprintCount && chosen.size() >= after.size() &&
              std::equal(after.begin() + 1, after.end(), chosen.begin() + 1),
          "an imported set is the file's eight section lines");
  k36::WorkingCopy imported(scratch.workingCopy, prompter, strings);
  imported.setWritable(false);
  for (int imprint = 1; imprint <= k36::kImprintCount; ++imprint)
    require(imported.loadImprint(set, imprint), "every imprint of an imported set loads");
}

void transferFile(const std::string& path) {
  k36::Transfer transfer;
  transfer.setDevice(kNoPort, k36::Identification{});
  require(!transfer.run(k36::TransferSource::workingCopy(path), {}).sent(),
          "nothing is sent without a port");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Scratch scratch;
  static const k36::StringTable strings = k36::StringTable::german();
  static k36::Preview preview(strings);
  k36::fuzz::writeScratchFile(scratch.chosen, k36::fuzz::asText(data, size));
  readLines(scratch.chosen);
  k36::ImprintSet set(preview, strings);
  loadEachImprint(scratch.chosen, strings, set);
  importFile(scratch, strings, set);
  transferFile(scratch.chosen);
  return 0;
}
