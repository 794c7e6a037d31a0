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

// The example set with imprint 28 damaged (a kind number no element has).
inline std::string damagedExampleSet() {
  std::string set = kExampleSetTwoImprints;
  set.replace(set.find("[3A]"), 4, "[3A]#3#999#X");
  return set;
}

// The example set with 19 one-letter texts in line A of imprint 29: more
// descriptors than the stamp's image holds for one imprint.
inline std::string crowdedExampleSet() {
  std::string texts;
  for (int p = 1; p <= 19; ++p)
    texts += "#" + std::to_string(p) + "#162#\"" + static_cast<char>('A' + p - 1) + "\"";
  std::string set = kExampleSetTwoImprints;
  set.replace(set.find("[4A]"), 4, "[4A]" + texts);
  return set;
}

// The contents of an imprint's two line records in a set, "A|B|" without
// their tags; "no [2B]" where a record is missing. imprint counts from 1.
inline std::string storedLinesOf(const std::string& set, int imprint) {
  std::string lines;
  for (const char* line : {"A]", "B]"}) {
    const std::string tag = "[" + std::to_string(imprint) + line;
    const std::size_t start = set.find(tag);
    if (start == std::string::npos) return "no " + tag;
    lines += set.substr(start + tag.size(), set.find("\r\n", start) - start - tag.size()) + "|";
  }
  return lines;
}

}  // namespace k36::test
