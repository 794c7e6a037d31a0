// Imprint files the tests of several units start from.
#pragma once

#include <string>

namespace k36::test {

// The empty imprint set: the header and the eight empty sections, 71 bytes.
inline const std::string kEmptySet =
    "KALVOR Marquetto K36:\r\n[1A]\r\n[1B]\r\n[2A]\r\n[2B]\r\n[3A]\r\n[3B]\r\n[4A]\r\n[4B]\r\n";

}  // namespace k36::test
