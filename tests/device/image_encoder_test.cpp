// The whole encoder: worked images byte for byte, imprint blocks, refusal of
// imprints the stamp cannot hold, and garbled working copies.
#include "device/image_encoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "device/hex_bytes.h"

namespace k36 {
namespace {

using test::bytesFromHex;
using test::hexBytes;

// A block is 1 + 1 + 160 + 40 = 202 bytes: a marker byte, the descriptor count, 20 descriptors of
// 8 bytes and two 20-byte line texts.
constexpr std::size_t kBlockSize = 202;

// Eight section tags, two lines for each of the four imprints, with no records.
std::vector<std::string> emptySet() {
  return {"[1A]", "[1B]", "[2A]", "[2B]", "[3A]", "[3B]", "[4A]", "[4B]"};
}

// The empty set with one imprint's two line records filled in.
std::vector<std::string> setWith(int imprint, const std::string& recordA,
                                 const std::string& recordB) {
  std::vector<std::string> lines = emptySet();
  lines[static_cast<std::size_t>(2 * (imprint - 1))] += recordA;
  lines[static_cast<std::size_t>(2 * (imprint - 1) + 1)] += recordB;
  return lines;
}

// Blocks follow the four bytes "RA01". Imprint 1 starts at 4, imprint 4 at 4 + 3 * 202 = 610, and
// the four blocks end at 812.
std::size_t blockOffset(int imprint) {
  return 4 + kBlockSize * static_cast<std::size_t>(imprint - 1);
}

std::string zeros(std::size_t count) {
  return hexBytes(std::string(count, '\0'), 0, count);
}

// A line text as hex: the given device bytes, then zeros up to 20.
std::string lineText(const std::string& text) {
  // Expects at most 20 characters; "AB" plus 11 spaces is followed by seven zero bytes.
  return hexBytes(text + std::string(20 - text.size(), '\0'), 0, 20);
}

// A code row as hex: the given codes, then zeros up to 21.
std::string codeRow(const std::string& codes) {
  // Expects at most 21 codes; "04 FE" becomes 04, FE and 19 zero bytes.
  const std::vector<std::uint8_t> bytes = bytesFromHex(codes);
  return hexBytes(std::string(bytes.begin(), bytes.end()) + std::string(21 - bytes.size(), '\0'), 0,
                  21);
}

// One imprint block as hex: the descriptor count, the used descriptors, the
// two line texts (device bytes) and the two code rows.
struct ExpectedBlock {
  std::string count;
  std::vector<std::string> descriptors;
  std::string textA;
  std::string textB;
  std::string codesA;
  std::string codesB;
};

const ExpectedBlock kEmptyImprint{"04",
                                  {"0A 00 40 10 00 03 00 00", "0A 00 40 10 00 03 00 3C",
                                   "0A 00 40 10 00 23 00 00", "0A 00 40 10 00 23 00 3C"},
                                  std::string(20, '_'),
                                  std::string(20, '_'),
                                  "05 05 FE",
                                  "05 05 FE"};

// The block's first byte is 25 plus the imprint number, 0x1A for imprint 1. All 20 descriptor
// slots are checked, and those past the expected list must be eight zero bytes.
void expectBlock(const RawImage& image, int imprint, const ExpectedBlock& expected) {
  const std::size_t block = blockOffset(imprint);
  SCOPED_TRACE("imprint " + std::to_string(imprint));
  EXPECT_EQ(image[block], 25 + imprint);
  EXPECT_EQ(hexBytes(image, block + 1, 1), expected.count);
  for (std::size_t k = 0; k < 20; ++k) {
    const std::string descriptor =
        k < expected.descriptors.size() ? expected.descriptors[k] : zeros(8);
    EXPECT_EQ(hexBytes(image, block + 2 + 8 * k, 8), descriptor) << "descriptor " << k;
  }
  EXPECT_EQ(hexBytes(image, block + 162, 20), lineText(expected.textA));
  EXPECT_EQ(hexBytes(image, block + 182, 20), lineText(expected.textB));
  // Code rows come after the blocks and the four bytes at 812: two 21-byte rows per imprint from
  // 816, so imprint 2's rows start at 858.
  const std::size_t rows = 816 + 42 * static_cast<std::size_t>(imprint - 1);
  EXPECT_EQ(hexBytes(image, rows, 21), codeRow(expected.codesA));
  EXPECT_EQ(hexBytes(image, rows + 21, 21), codeRow(expected.codesB));
}

void expectFrame(const ImageEncoder& encoder, std::uint8_t checkByte) {
  const Telegram& telegram = encoder.telegram();
  const std::string& hex = encoder.hexImage();
  ASSERT_EQ(hex.size(), kHexImageSize);
  EXPECT_EQ(hexBytes(telegram, 0, 9), "02 41 32 30 30 31 36 32 30");  // STX "A2" "001620"
  // The telegram carries the first 1620 characters of the hex image between the 9-byte head and
  // the ETX at 1629, with the check byte last at 1630.
  EXPECT_EQ(std::string(telegram.begin() + 9, telegram.begin() + 1629), hex.substr(0, 1620));
  EXPECT_EQ(telegram[1629], kEtx);
  EXPECT_EQ(telegram[1630], checkByte);
}

TEST(ImageEncoder, WorkedExampleTextAndTime) {
  ImageEncoder encoder;
  const auto result = encoder.encode(setWith(1, "#1#162#\"AB\"#4#156#h1+h2+\":\"+m1+m2", ""));
  ASSERT_TRUE(result.ok());
  const RawImage& image = encoder.rawImage();
  EXPECT_EQ(std::string(image.begin(), image.begin() + 4), "RA01");
  expectBlock(image, 1,
              {"06",
               {"02 00 40 10 00 02 00 00", "02 1A 02 10 00 04 00 18", "01 00 00 50 3A 00 00 24",
                "02 00 01 10 00 04 00 2A", "0B 00 40 10 00 02 00 36", "14 00 40 10 00 22 00 00"},
               "AB" + std::string(11, ' '),
               std::string(20, ' '),
               "04 0A 06 0B 04 FE",
               "04 FE"});
  // The text on imprint 1 must leave imprints 2 to 4 as empty as in an untouched set.
  for (int imprint = 2; imprint <= 4; ++imprint) expectBlock(image, imprint, kEmptyImprint);
  EXPECT_EQ(hexBytes(image, 812, 4), "FE FF FF FF");

  // The hex image keeps "RA01" as written and spells each later byte as two digits, so raw byte b
  // lands at 4 + 2 * (b - 4). The block marker 0x1A and count 06 follow as "1A06".
  EXPECT_EQ(encoder.hexImage().substr(0, 40),
            "RA01"
            "1A06"
            "0200401000020000"
            "021A021000040018");
  // Raw byte 812 lands at 4 + 2 * 808 = 1620, just past the characters the telegram carries, so
  // these bytes and the code rows from 816 stay out of it.
  EXPECT_EQ(encoder.hexImage().substr(1620, 8), "FEFFFFFF");  // built, but not sent
  expectFrame(encoder, 0x6C);
}

TEST(ImageEncoder, WorkedExampleEmptySet) {
  ImageEncoder encoder;
  ASSERT_TRUE(encoder.encode(emptySet()).ok());
  for (int imprint = 1; imprint <= 4; ++imprint)
    expectBlock(encoder.rawImage(), imprint, kEmptyImprint);
  EXPECT_EQ(hexBytes(encoder.rawImage(), 812, 4), "FE FF FF FF");
  // The empty set's check byte; 0x63 comes back below for a set with an extra line and for the
  // step-by-step build.
  expectFrame(encoder, 0x63);
}

TEST(ImageEncoder, ImprintBlocks) {
  struct Case {
    const char* name;
    std::string recordA;
    std::string recordB;
    ExpectedBlock block;
  };
  // Each case fills imprint 1 only; the other blocks are not checked here.
  const Case cases[] = {
      {"numbering leads with its marker",
       "#1#214#n3+n4+n5+n6+n7+n8",
       "",
       {"04",
        {"02 00 00 80 00 04 00 FF", "06 00 20 10 00 06 00 00", "0E 00 40 10 00 02 00 24",
         "14 00 40 10 00 22 00 00"},
        std::string(14, ' '),
        std::string(20, ' '),
        "01 04 FE",
        "04 FE"}},
      {"hours after the AM/PM marker are linked",
       "#1#156#am1+am2+ah1+ah2+\":\"+m1+m2",
       "",
       {"06",
        {"02 00 00 10 00 00 10 00", "02 00 02 10 00 04 10 0C", "01 00 00 50 3A 00 00 18",
         "02 00 01 10 00 04 00 1E", "0D 00 40 10 00 02 00 2A", "14 00 40 10 00 22 00 00"},
        std::string(13, ' '),
        std::string(20, ' '),
        "13 0A 06 0B 04 FE",
        "04 FE"}},
      {"date 2 on line B with its literals linked",
       "#1#162#\"AB\"",
       "#2#242#\"*\"+d1+d2+\".\"+ao1+ao2+ao3+ao4",
       {"08",
        {"02 00 40 10 00 02 00 00", "12 00 40 10 00 02 00 0C", "01 00 40 10 00 22 00 00",
         "01 00 00 50 2A 20 02 06", "02 00 10 10 00 24 02 0C", "01 00 00 50 2E 20 02 18",
         "04 00 88 10 00 24 02 1E", "0B 00 40 10 00 22 00 36"},
        "AB" + std::string(18, ' '),
        std::string(12, ' '),
        "04 04 FE",
        "04 06 0D 06 0E 04 FE"}},
      {"accented text through the character table",
       "#1#162#\"\xC4\xD6\xDC\xE4\x80\"",
       "",
       {"03",
        {"05 00 40 10 00 02 00 00", "0F 00 40 10 00 02 00 1E", "14 00 40 10 00 22 00 00"},
        "\x8E\x99\x9A\x20\xEE" + std::string(15, ' '),
        std::string(20, ' '),
        "04 04 FE",
        "04 FE"}},
      {"a line text over 20 characters is sent blank",
       "#1#162#\"ABCDEFGHIJKLMNOPQRSTUVWXY\"",
       "",
       {"02",
        {"19 00 40 10 00 02 00 00", "14 00 40 10 00 22 00 00"},
        "",
        std::string(20, ' '),
        "04 FE",
        "04 FE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImageEncoder encoder;
    ASSERT_TRUE(encoder.encode(setWith(1, c.recordA, c.recordB)).ok());
    expectBlock(encoder.rawImage(), 1, c.block);
  }
}

// "#1#162#\"A\"#2#162#\"B\"..." for positions first..last.
std::string oneCharacterTexts(int first, int last) {
  // Position p gets the single letter 'A' + p - 1, so (1, 2) gives items A and B at positions 1
  // and 2.
  std::string record;
  for (int p = first; p <= last; ++p)
    record += "#" + std::to_string(p) + "#162#\"" + static_cast<char>('A' + p - 1) + "\"";
  return record;
}

void expectNothingProduced(const ImageEncoder& encoder) {
  const RawImage& image = encoder.rawImage();
  EXPECT_TRUE(std::all_of(image.begin(), image.end(), [](std::uint8_t b) { return b == 0; }));
  EXPECT_TRUE(encoder.hexImage().empty());
  const Telegram& telegram = encoder.telegram();
  EXPECT_TRUE(std::all_of(telegram.begin(), telegram.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST(ImageEncoder, RefusesAnImprintWithMoreThanTwentyDescriptors) {
  std::string manyLiterals = "#1#156#";
  for (int i = 0; i < 30; ++i) manyLiterals += "\"-\"+";
  struct Case {
    const char* name;
    int imprint;
    std::string recordA;
    EncodeStatus status;
    int descriptors;
  };
  // With one-letter texts the count runs two above the item count. 18 items make the 20 that the
  // first case reads back, and 19 make 21.
  const Case cases[] = {
      {"20 descriptors fit", 2, oneCharacterTexts(1, 18), EncodeStatus::Ok, 0},
      {"21 descriptors", 3, oneCharacterTexts(1, 19), EncodeStatus::TooManyDescriptors, 21},
      {"the numbering marker counts", 4, oneCharacterTexts(1, 17) + "#18#214#n8",
       EncodeStatus::TooManyDescriptors, 21},
      {"a line with more elements than its row", 1, manyLiterals, EncodeStatus::TooManyDescriptors,
       31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImageEncoder encoder;
    ASSERT_TRUE(encoder.encode(emptySet()).ok());  // output of an earlier run must not survive
    const EncodeResult result = encoder.encode(setWith(c.imprint, c.recordA, ""));
    EXPECT_EQ(result.status, c.status);
    if (c.status == EncodeStatus::Ok) {
      EXPECT_EQ(encoder.rawImage()[blockOffset(c.imprint) + 1], 20);
      continue;
    }
    // A refusal reports which imprint overflowed and how many descriptors it needed, and it leaves
    // no image, hex text or telegram behind.
    EXPECT_EQ(result.imprint, c.imprint);
    EXPECT_EQ(result.descriptors, c.descriptors);
    expectNothingProduced(encoder);
    // Without a built image there is nothing to frame, so buildTelegram gives no check byte.
    EXPECT_FALSE(encoder.buildTelegram().has_value());
  }
}

TEST(ImageEncoder, MissingSectionLinesAreRefused) {
  ImageEncoder encoder;
  std::vector<std::string> lines = emptySet();
  // One missing section line, like an empty list, refuses the whole set and clears the output.
  lines.pop_back();
  EXPECT_EQ(encoder.encode(lines).status, EncodeStatus::MissingLines);
  expectNothingProduced(encoder);
  EXPECT_EQ(encoder.encode({}).status, EncodeStatus::MissingLines);

  lines = emptySet();
  // A ninth line after the eight sections is accepted and leaves the telegram's check byte at the
  // empty set's value.
  lines.push_back("[5A]#1#162#\"IGNORED\"");
  ASSERT_TRUE(encoder.encode(lines).ok());
  EXPECT_EQ(encoder.telegram().back(), 0x63);
}

TEST(ImageEncoder, StepByStep) {
  ImageEncoder encoder;
  EXPECT_FALSE(encoder.encodeDeviceLine("[1A]", -1, 0, true));
  EXPECT_FALSE(encoder.encodeDeviceLine("[1A]", 4, 0, true));
  EXPECT_FALSE(encoder.encodeDeviceLine("[1A]", 0, 2, true));
  EXPECT_FALSE(encoder.buildTelegram().has_value());

  const std::vector<std::string> lines = emptySet();
  for (int i = 0; i < 8; ++i)
    EXPECT_TRUE(encoder.encodeDeviceLine(lines[static_cast<std::size_t>(i)], i / 2, i % 2, true));
  ASSERT_TRUE(encoder.buildRawImage().ok());
  // Once the raw image is built, buildTelegram returns the check byte it framed.
  EXPECT_EQ(encoder.buildTelegram(), std::optional<std::uint8_t>(0x63));

  // A changed line makes the built image stale until it is built again.
  encoder.encodeDeviceLine("[1A]#1#162#\"X\"", 0, 0, false);
  EXPECT_FALSE(encoder.buildTelegram().has_value());
  // reset returns the encoder to producing nothing: zero image and telegram, and empty hex text.
  encoder.reset();
  expectNothingProduced(encoder);
}

// Records that are almost right: items with wandering positions, unknown
// kinds, stray quotes and bytes, cut at random. Every run must end, stay in
// bounds and either refuse the set or produce a well-formed telegram.
TEST(ImageEncoder, GarbledRecordsEndCleanly) {
  // The five repeated kinds are picked ten times in thirteen; the other three are not repeated.
  const std::vector<std::string> kinds = {"162", "156", "211", "242", "214", "162", "156",
                                          "211", "242", "214", "999", "",    "240"};
  const std::vector<std::string> tokens = {
      "h1+h2", "ah1+ah2", "am1+am2", "m1+m2", "mo1+mo2", "ao1+ao2+ao3+ao4", "y1+y2+y3+y4", "y3+y4",
      "d1+d2", "n8",      "n",       "a",     "y"};
  const std::vector<std::string> stray = {"#", "\"", "+", "\":\"", "\"\xDC\"", "\x81", "ABC", " "};
  // A fixed seed makes the 400 runs the same on every execution, so a failing run can be repeated.
  std::mt19937 random(20240611);
  auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  ImageEncoder encoder;
  int refused = 0;
  for (int run = 0; run < 400; ++run) {
    std::vector<std::string> lines = emptySet();
    for (std::string& line : lines) {
      // One line in six is first cut to at most four characters, which can break its section tag
      // before any items are added.
      if (pick(6) == 0) line.resize(pick(5));
      int position = 0;
      for (std::size_t items = pick(9); items > 0; --items) {
        // Positions mostly rise by 1 to 3 but one time in ten fall by 2, so they can repeat or go
        // negative: 0 then -2 gives "#-2#".
        position += pick(10) == 0 ? -2 : 1 + static_cast<int>(pick(3));
        line += "#" + std::to_string(position) + "#" + kinds[pick(kinds.size())] + "#";
        for (std::size_t i = pick(10); i > 0; --i)
          line += pick(2) == 0 ? tokens[pick(tokens.size())] : stray[pick(stray.size())];
        // A raw byte from 0 to 255, and a cut at a random length, can split a token, a quote or a
        // number.
        if (pick(10) == 0) line.push_back(static_cast<char>(pick(256)));
        if (pick(10) == 0) line.resize(pick(line.size() + 1));
      }
    }
    const EncodeResult result = encoder.encode(lines);
    // The only refusal allowed is too many descriptors, with a count above kMaxDescriptors.
    if (!result.ok()) {
      ASSERT_EQ(result.status, EncodeStatus::TooManyDescriptors);
      ASSERT_GT(result.descriptors, kMaxDescriptors);
      ++refused;
      continue;
    }
    const RawImage& image = encoder.rawImage();
    // An accepted set must keep every imprint's count byte within the limit.
    for (int imprint = 1; imprint <= 4; ++imprint)
      ASSERT_LE(image[blockOffset(imprint) + 1], kMaxDescriptors);
    ASSERT_EQ(encoder.hexImage().size(), kHexImageSize);
    ASSERT_EQ(encoder.telegram()[0], kStx);
    ASSERT_EQ(encoder.telegram()[1629], kEtx);
    std::uint8_t check = 0;  // every byte between STX and the check byte
    // The loop runs from index 1 up to the ETX at 1629, so the check covers the head, the hex text
    // and the ETX.
    for (std::size_t i = 1; i < 1630; ++i) check ^= encoder.telegram()[i];
    ASSERT_EQ(encoder.telegram()[1630], check);
  }
  EXPECT_GT(refused, 0);  // both outcomes were exercised
}

}  // namespace
}  // namespace k36
