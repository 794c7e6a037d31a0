// The questions the program asks the stamp (identification, bootware,
// preparation) and how their replies read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/serial_error.h"

namespace k36 {

using DeviceBytes = std::vector<std::uint8_t>;

inline const DeviceBytes kIdentifyCommand = {0x1B, 0x5E};  // ESC "^"
inline const DeviceBytes kBootwareCommand = {0x1B, 0x2A};  // ESC "*"
inline const DeviceBytes kPrepareCommand = {0x1B, 0x23};   // ESC "#"
inline constexpr std::uint8_t kAcknowledge = 0x06;         // ACK
inline constexpr std::size_t kIdentificationSize = 14;
inline constexpr std::size_t kBootwareReplySize = 6;
inline constexpr std::size_t kPreparationReplySize = 1635;

// Where the texts of the replies start.
inline constexpr std::size_t kFirmwareOffset = 2;
inline constexpr std::size_t kSpecialProgramOffset = 7;
inline constexpr std::size_t kBootwareOffset = 2;

// From this firmware on, the stamp wants the preparation exchange first.
inline constexpr double kPreparationFirmware = 1.4;

using Identification = std::array<std::uint8_t, kIdentificationSize>;

// The text of a reply from offset up to its first zero byte or its end.
std::string replyText(const std::uint8_t* reply, std::size_t size, std::size_t offset);

// The firmware text read as a C number parse reads a decimal number: blanks
// skipped, a sign, digits with a point, an exponent ("1.5" -> 1.5,
// " 1.4b" -> 1.4); 0 when the text does not start with one. The same
// whatever the locale.
double firmwareVersion(const Identification& identification);

bool needsPreparation(const Identification& identification);

// One exchange as the stamp expects it: open name with Xon/Xoff, send the
// command, give the stamp 10 ms, read exactly replySize bytes, close. The
// reply, or nothing with error (when given) saying what went wrong.
bool queryDevice(const std::string& name, const DeviceBytes& command, std::uint8_t* reply,
                 std::size_t replySize, platform::SerialError* error = nullptr);

// The identification query (ESC "^", 14 bytes).
bool queryIdentification(const std::string& name, Identification& identification,
                         platform::SerialError* error = nullptr);

}  // namespace k36
