// The settings file with any content, read through the start-up chain; a
// chain read whole is written back and must read back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "model/string_table.h"
#include "storage/program_settings.h"
#include "storage/save_load.h"
#include "storage/settings_file.h"

namespace {

using k36::fuzz::require;

// Built once per process as a static: the settings file is rewritten for every input, while the
// working copy stays as reset by the constructor.
struct Scratch {
  k36::fuzz::ScratchFolder folder;
  std::string settings = folder.file("1.10.conf");
  std::string workingCopy = folder.file("lines.pce");

  // Every section exists, so the chain goes past "Line" for 1 to 4.
  Scratch() { k36::SaveLoad().resetWorkingCopy(workingCopy); }
};

// The explicit length 3 keeps the leading NUL inside the string_view, which a plain literal would
// end at; a value passes only when shorter than kSettingBufferSize and free of NUL, CR and LF.
bool holdsValue(const std::string& value) {
  return value.size() < k36::kSettingBufferSize &&
         value.find_first_of(std::string_view("\0\r\n", 3)) == std::string::npos;
}

void checkRead(const k36::ProgramSettings& read) {
  // The stored imprint must be exactly one character, '1' to '4'.
  require(read.currentImprint.size() == 1 && read.currentImprint[0] >= '1' &&
              read.currentImprint[0] <= '4',
          "the stored imprint is one of the four");
  for (const std::string& value :
       {read.numbering.numberingTemplate(), read.numbering.numberingExpression(), read.text,
        read.exportPath, read.clockFormat.expression, read.dateFormat.expression})
    require(holdsValue(value), "a value read fits its buffer and holds no line end");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Scratch scratch;
  k36::fuzz::writeScratchFile(scratch.settings, k36::fuzz::asText(data, size));
  k36::SettingsFile store(scratch.settings);
  k36::ProgramSettings read;
  // A chain that stops gets the defaults applied and nothing more checked, so applyDefaultSettings
  // still runs on a partly read object.
  if (k36::loadProgramSettings(store, scratch.workingCopy, read) == k36::SettingsChain::Stopped) {
    k36::applyDefaultSettings(read);
    return 0;
  }
  checkRead(read);
  // Only a chain read whole is written back; it must then load Complete into a fresh object and
  // match on every saved value, or the input counts as a crash.
  k36::saveProgramSettings(store, read);
  k36::ProgramSettings again;
  require(
      k36::loadProgramSettings(store, scratch.workingCopy, again) == k36::SettingsChain::Complete,
      "settings written back read back whole");
  require(k36::sameSavedValues(read, again), "settings written back read back unchanged");
  return 0;
}
