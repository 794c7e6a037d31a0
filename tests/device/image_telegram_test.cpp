// Hexadecimal image text and the framing of the image telegram.
#include "device/image_telegram.h"

#include <gtest/gtest.h>

#include <string>

#include "device/hex_bytes.h"

namespace k36 {
namespace {

using test::hexBytes;

TEST(ImageTelegram, HexTextKeepsTheMagicAndWritesUpperCaseDigits) {
  RawImage image{};
  image[0] = 'R';
  image[1] = 'A';
  image[2] = '0';
  image[3] = '1';
  image[4] = 0x1A;
  image[5] = 0xAB;
  image[983] = 0xF0;
  const std::string text = hexImageText(image);
  ASSERT_EQ(text.size(), kHexImageSize);
  EXPECT_EQ(text.substr(0, 10), "RA011AAB00");
  EXPECT_EQ(text.substr(kHexImageSize - 4), "00F0");
}

TEST(ImageTelegram, FramesThePayload) {
  const std::string payload = "RA01" + std::string(kTelegramPayloadSize - 4, 'F');
  const Telegram telegram = frameImageTelegram(payload);
  EXPECT_EQ(hexBytes(telegram, 0, 13),
            "02 41 32 30 30 31 36 32 30 52 41 30 31");  // STX A2 001620 RA01
  EXPECT_EQ(std::string(telegram.begin() + 9, telegram.begin() + 1629), payload);
  EXPECT_EQ(telegram[1629], kEtx);
  // Every 'F' pair cancels out; what is left is the frame and "RA01".
  EXPECT_EQ(telegram[1630], 0x75 ^ 'R' ^ 'A' ^ '0' ^ '1');
  EXPECT_EQ(telegram[1630], telegramCheckByte(telegram));
}

// The check byte covers command, length field, payload and ETX, not STX:
// with an empty payload 'A' ^ '2' ^ '0' ^ '0' ^ '1' ^ '6' ^ '2' ^ '0' ^ 0x03.
TEST(ImageTelegram, ShortPayloadIsFilledWithZerosAndLongOneCut) {
  const Telegram empty = frameImageTelegram("");
  EXPECT_EQ(hexBytes(empty, 9, 4), "00 00 00 00");
  EXPECT_EQ(hexBytes(empty, 1627, 4), "00 00 03 75");

  const Telegram cut = frameImageTelegram(std::string(kTelegramPayloadSize, '0') + "XYZ");
  EXPECT_EQ(cut[1628], '0');
  EXPECT_EQ(hexBytes(cut, 1629, 2), "03 75");
}

}  // namespace
}  // namespace k36
