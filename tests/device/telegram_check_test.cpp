// The simulated stamp's verdict on image telegrams.
#include "k36-sim/telegram_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "device/stamp_fixture.h"

namespace k36::sim {
namespace {

using test::carriedPart;
using test::patternImage;
using test::telegramOf;

// The check byte made right again after a change, so that only the change is wrong.
void reseal(Telegram& telegram) {
  // Only the last of the kTelegramSize bytes is rewritten; a case that skips this call, like
  // "check byte" or "payload changed", leaves the old byte, which then no longer matches.
  telegram[kTelegramSize - 1] = telegramCheckByte(telegram);
}

TEST(TelegramCheck, AcceptsAGoodTelegramAndDecodesWhatItCarries) {
  const RawImage image = patternImage();
  const TelegramCheck check = checkTelegram(telegramOf(image));
  EXPECT_TRUE(check.accepted) << check.refusal;
  EXPECT_EQ(check.refusal, "");
  // The decoded image is compared with carriedPart of the pattern, not with the whole RawImage,
  // because a telegram carries only that part.
  EXPECT_EQ(check.image, carriedPart(image));
}

TEST(TelegramCheck, RefusesEveryFaultOfFrameAndPayload) {
  struct Case {
    const char* name;
    std::function<void(Telegram&)> spoil;
    std::string refusal;
  };
  // Offsets follow the frame: STX at 0, command at 1 and 2, length field at 3 to 8, payload from 9
  // to 1628 (1620 bytes), ETX at 1629 and the check byte at 1630. So 10 falls inside the magic, 13
  // is the first digit after it, and 1628 is the last payload digit.
  const Case cases[] = {
      {"no STX", [](Telegram& t) { t[0] = 0x01; }, "no STX at the start"},
      {"command",
       [](Telegram& t) {
         t[2] = '3';
         reseal(t);
       },
       "command is not A2"},
      {"length field",
       [](Telegram& t) {
         t[8] = '9';
         reseal(t);
       },
       "length field is not 001620"},
      {"no ETX",
       [](Telegram& t) {
         t[1629] = '0';
         reseal(t);
       },
       "no ETX after the payload"},
      {"check byte", [](Telegram& t) { t[1630] ^= 0x01; }, "check byte does not match"},
      {"payload changed, check byte not", [](Telegram& t) { t[700] = t[700] == 'A' ? 'B' : 'A'; },
       "check byte does not match"},
      {"magic",
       [](Telegram& t) {
         t[10] = 'B';
         reseal(t);
       },
       "image does not begin with RA01"},
      {"lower-case digit",
       [](Telegram& t) {
         t[13] = 'a';
         reseal(t);
       },
       "payload holds a character that is no upper-case hexadecimal digit"},
      {"last digit",
       [](Telegram& t) {
         t[1628] = 'G';
         reseal(t);
       },
       "payload holds a character that is no upper-case hexadecimal digit"},
  };
  for (const Case& c : cases) {
    // A fresh telegram for each case, so one spoiled byte is never added to the last case's.
    Telegram telegram = telegramOf(patternImage());
    c.spoil(telegram);
    const TelegramCheck check = checkTelegram(telegram);
    EXPECT_FALSE(check.accepted) << c.name;
    EXPECT_EQ(check.refusal, c.refusal) << c.name;
    // A refused telegram gives back an empty image, never a part-decoded one.
    EXPECT_EQ(check.image, RawImage{}) << c.name;
  }
}

}  // namespace
}  // namespace k36::sim
