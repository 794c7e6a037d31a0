// The bytes the simulated stamp answers its three queries with.
//
// Identification, 14 bytes: "ID", the firmware version at byte 2 (up to 4
// characters, zero-padded, so byte 6 is always zero and ends it), the
// special-program code at byte 7 (up to 7 characters, zero-padded).
// Bootware, 6 bytes: "BW", the boot-loader version at byte 2 (up to 4
// characters, zero-padded). Preparation, 1635 bytes: the letters A to Z over
// and over; the program discards them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "k36-sim/sim_options.h"

namespace k36::sim {

inline constexpr std::size_t kIdentificationSize = 14;
inline constexpr std::size_t kBootwareSize = 6;
inline constexpr std::size_t kPreparationSize = 1635;
inline constexpr std::size_t kVersionFieldSize = 4;
inline constexpr std::size_t kSpecialFieldSize = 7;

using Bytes = std::vector<std::uint8_t>;

// Each reply honours the options' short and garbage modes. Garbage is noise
// from the upper half of the byte range: the right length, but no version
// text, no zero byte and no flow-control character.
Bytes identificationReply(const SimOptions& options);
Bytes bootwareReply(const SimOptions& options);
Bytes preparationReply(const SimOptions& options);

// count bytes of line noise, as a stamp might send before an answer: any
// byte but the two flow-control characters, the same every time.
Bytes strayBytes(std::size_t count);

}  // namespace k36::sim
