// Files of external imprints: reading, the "RA01" check and the telegram.
#include "device/external_image.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/other_process.h"
#include "support/temp_dir.h"

namespace k36 {
namespace {

// Each test writes its files into a temporary directory that the fixture owns.
class ExternalImageTest : public ::testing::Test {
 protected:
  // Every call writes under the same name in that directory and returns that one path, so a test
  // reuses a single file.
  std::string file(const std::string& content) {
    const std::string path = dir.file("extern.pcr");
    test::writeFile(path, content);
    return path;
  }

  test::TempDir dir;
};

TEST_F(ExternalImageTest, OnlyAFileThatBeginsWithRA01IsTaken) {
  struct Case {
    const char* name;
    std::string content;
    ExternalImageRead read;
  };
  // Only the leading four characters decide here. The six-character "RA01AB" is taken, while
  // "RA02" of the first case's length and an empty file are refused.
  const Case cases[] = {
      {"image", "RA01" + std::string(1960, 'F'), ExternalImageRead::Ok},
      {"short image", "RA01AB", ExternalImageRead::Ok},
      {"other text", "RA02" + std::string(1960, 'F'), ExternalImageRead::Invalid},
      {"empty", "", ExternalImageRead::Invalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = file(c.content);
    // The image starts zeroed, so isExternalImage judges only what the read left in it.
    ExternalImage image{};
    EXPECT_EQ(readExternalImage(path, image), c.read);
    EXPECT_EQ(isExternalImage(image), c.read == ExternalImageRead::Ok);
  }
}

// A missing file, or one another program holds.
TEST_F(ExternalImageTest, UnreadableFileIsNoImage) {
  const std::string path = file("RA01");
  // The file must really be locked before the read, or the Unreadable expectation would check
  // nothing.
  test::LockHolder other(path);
  ASSERT_TRUE(other.locked());
  const std::string missing = dir.file("missing.pcr");
  for (const std::string& unreadable : {path, missing}) {
    ExternalImage image{};
    EXPECT_EQ(readExternalImage(unreadable, image), ExternalImageRead::Unreadable);
    EXPECT_FALSE(isExternalImage(image));
  }
}

TEST_F(ExternalImageTest, TelegramCarriesTheFirst1620CharactersZeroFilled) {
  // 4 + 1616 + 344 = 1964 characters. The first 1620 are "RA01" and all 1616 '1's, so every '2'
  // falls outside the telegram.
  const std::string longImage = "RA01" + std::string(1616, '1') + std::string(344, '2');
  ExternalImage full{};
  ASSERT_EQ(readExternalImage(file(longImage), full), ExternalImageRead::Ok);
  const Telegram telegram = externalImageTelegram(full);
  EXPECT_EQ(std::string(telegram.begin(), telegram.begin() + 13),
            "\x02"
            "A2001620RA01");
  // Index 1628 is the last carried character, the final '1'.
  EXPECT_EQ(telegram[9 + 1619], '1');
  EXPECT_EQ(telegram[1629], kEtx);
  // The 1616 '1's cancel out; the frame alone gives 0x75 (see image_telegram_test).
  EXPECT_EQ(telegram[1630], 0x75 ^ 'R' ^ 'A' ^ '0' ^ '1');

  ExternalImage shortOne{};
  ASSERT_EQ(readExternalImage(file("RA01AB"), shortOne), ExternalImageRead::Ok);
  const Telegram filled = externalImageTelegram(shortOne);
  // The six characters sit at indices 9 to 14, and everything after them up to index 1628 must be
  // zero.
  EXPECT_EQ(std::string(filled.begin() + 9, filled.begin() + 15), "RA01AB");
  EXPECT_TRUE(std::all_of(filled.begin() + 15, filled.begin() + 1629,
                          [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(filled[1629], kEtx);
}

}  // namespace
}  // namespace k36
