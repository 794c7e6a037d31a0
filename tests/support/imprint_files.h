// Imprint files the tests of several units start from.
#pragma once

#include <string>

namespace k36::test {

// The empty imprint set: the header and the eight empty sections, 71 bytes.
inline const std::string kEmptySet =
    "KALVOR Marquetto K36:\r\n[1A]\r\n[1B]\r\n[2A]\r\n[2B]\r\n[3A]\r\n[3B]\r\n[4A]\r\n[4B]\r\n";

// The example set of samples/: imprint 26 holds a text and the time in line A,
// date 1 and a numbering in line B; the other three are empty.
inline const std::string kExampleLineA = "[1A]#1#162#\"MUSTER\"#8#156#h1+h2+\":\"+m1+m2";
inline const std::string kExampleLineB =
    "[1B]#1#211#d1+d2+\".\"+mo1+mo2+\".\"+y3+y4#2#214#n3+n4+n5+n6+n7+n8";
inline const std::string kExampleSet = "KALVOR Marquetto K36:\r\n" + kExampleLineA + "\r\n" +
                                       kExampleLineB +
                                       "\r\n[2A]\r\n[2B]\r\n[3A]\r\n[3B]\r\n[4A]\r\n[4B]\r\n";

// The example set with a text in line B of imprint 27 as well.
inline const std::string kExampleSetTwoImprints =
    "KALVOR Marquetto K36:\r\n" + kExampleLineA + "\r\n" + kExampleLineB +
    "\r\n[2A]\r\n[2B]#3#162#\"EINGANG\"\r\n[3A]\r\n[3B]\r\n[4A]\r\n[4B]\r\n";

}  // namespace k36::test
