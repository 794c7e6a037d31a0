// The program's reading of the stamp's replies with any bytes: the text
// fields of the identification and bootware replies, and the firmware
// version that decides on the preparation exchange.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "device/device_query.h"
#include "fuzz_support.h"

namespace {

using k36::fuzz::require;

// A text field ends at the first zero byte or at the end of the reply, of
// whatever length the reply came.
void checkTextFields(const std::uint8_t* reply, std::size_t size) {
  for (std::size_t offset :
       {k36::kFirmwareOffset, k36::kSpecialProgramOffset, k36::kBootwareOffset, size, size + 1}) {
    const std::string text = k36::replyText(reply, size, offset);
    require(offset + text.size() <= size || text.empty(), "a text field stays inside its reply");
    require(text.find('\0') == std::string::npos, "a text field ends at a zero byte");
  }
}

void checkFirmware(const std::uint8_t* data, std::size_t size) {
  k36::Identification identification{};
  std::copy(data, data + std::min(size, identification.size()), identification.begin());
  const double version = k36::firmwareVersion(identification);
  require(!std::isnan(version), "a firmware version is a number");
  require(k36::needsPreparation(identification) == (version >= k36::kPreparationFirmware),
          "the preparation follows the version");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  checkTextFields(data, size);
  checkFirmware(data, size);
  return 0;
}
