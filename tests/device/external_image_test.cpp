// Files of external imprints: reading, the "RA01" check and the telegram.
#include "device/external_image.h"

#include <gtest/gtest.h>

#include <string>

#include "model/string_table.h"
#include "platform/other_process.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"

namespace k36 {
namespace {

class ExternalImageTest : public ::testing::Test {
 protected:
  std::string file(const std::string& content) {
    const std::string path = dir.file("extern.pcr");
    test::writeFile(path, content);
    return path;
  }

  test::TempDir dir;
  test::RecordingPrompter prompter;
  StringTable strings = StringTable::german();
};

TEST_F(ExternalImageTest, OnlyAFileThatBeginsWithRA01IsTaken) {
  struct Case {
    const char* name;
    std::string content;
    ExternalImageRead read;
    std::size_t messages;
  };
  const Case cases[] = {
      {"image", "RA01" + std::string(1960, 'F'), ExternalImageRead::Ok, 0},
      {"short image", "RA01AB", ExternalImageRead::Ok, 0},
      {"other text", "RA02" + std::string(1960, 'F'), ExternalImageRead::Invalid, 1},
      {"empty", "", ExternalImageRead::Invalid, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prompter.messages.clear();
    const std::string path = file(c.content);
    ExternalImage image{};
    EXPECT_EQ(readExternalImage(path, image), c.read);
    EXPECT_EQ(isExternalImage(image), c.read == ExternalImageRead::Ok);
    ExternalImage loaded{};
    EXPECT_EQ(loadExternalImage(path, loaded, prompter, strings), c.read == ExternalImageRead::Ok);
    ASSERT_EQ(prompter.messages.size(), c.messages);
    if (c.messages == 0) continue;
    EXPECT_EQ(prompter.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(prompter.messages[0].text,
              "Ung\xFC"
              "ltig Marquetto Datei");
    EXPECT_EQ(prompter.messages[0].title, "Fehler");
  }
}

// A missing file, or one another program holds, ends the command quietly.
TEST_F(ExternalImageTest, UnreadableFileShowsNothing) {
  const std::string path = file("RA01");
  test::LockHolder other(path);
  ASSERT_TRUE(other.locked());
  const std::string missing = dir.file("missing.pcr");
  for (const std::string& unreadable : {path, missing}) {
    ExternalImage image{};
    EXPECT_EQ(readExternalImage(unreadable, image), ExternalImageRead::Unreadable);
    EXPECT_FALSE(loadExternalImage(unreadable, image, prompter, strings));
  }
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(ExternalImageTest, TelegramCarriesTheFirst1620CharactersZeroFilled) {
  const std::string longImage = "RA01" + std::string(1616, '1') + std::string(344, '2');
  ExternalImage full{};
  ASSERT_EQ(readExternalImage(file(longImage), full), ExternalImageRead::Ok);
  const Telegram telegram = externalImageTelegram(full);
  EXPECT_EQ(std::string(telegram.begin(), telegram.begin() + 13),
            "\x02"
            "A2001620RA01");
  EXPECT_EQ(telegram[9 + 1619], '1');
  EXPECT_EQ(telegram[1629], kEtx);
  // The 1616 '1's cancel out; the frame alone gives 0x75 (see image_telegram_test).
  EXPECT_EQ(telegram[1630], 0x75 ^ 'R' ^ 'A' ^ '0' ^ '1');

  ExternalImage shortOne{};
  ASSERT_EQ(readExternalImage(file("RA01AB"), shortOne), ExternalImageRead::Ok);
  const Telegram filled = externalImageTelegram(shortOne);
  EXPECT_EQ(std::string(filled.begin() + 9, filled.begin() + 15), "RA01AB");
  EXPECT_TRUE(std::all_of(filled.begin() + 15, filled.begin() + 1629,
                          [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(filled[1629], kEtx);
}

}  // namespace
}  // namespace k36
