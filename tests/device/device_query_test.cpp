// Reading the stamp's replies: text fields and the firmware version.
#include "device/device_query.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

namespace k36 {
namespace {

// The reply is zeros with the given text copied in from kFirmwareOffset, cut where the reply ends,
// so the text is followed by a zero byte as in a real reply unless it runs to the end.
Identification identificationWith(const std::string& firmwareField) {
  Identification identification{};
  for (std::size_t i = 0; i < firmwareField.size() && kFirmwareOffset + i < kIdentificationSize;
       ++i) {
    identification[kFirmwareOffset + i] = static_cast<std::uint8_t>(firmwareField[i]);
  }
  return identification;
}

// replyText reads from the offset up to the first zero byte or the buffer's end; offset 5 of reply
// is a zero and offset 6 of full is its end, so both give an empty text.
TEST(DeviceQuery, ReplyTextEndsAtTheFirstZeroOrTheEnd) {
  const std::uint8_t reply[] = {'I', 'D', '1', '.', '5', 0, 0, 'S', '1', 0, 'X', 0, 0, 0};
  const std::uint8_t full[] = {'B', 'W', '2', '.', '0', '1'};
  EXPECT_EQ(replyText(reply, sizeof reply, kFirmwareOffset), "1.5");
  EXPECT_EQ(replyText(reply, sizeof reply, kSpecialProgramOffset), "S1");
  EXPECT_EQ(replyText(reply, sizeof reply, 5), "");
  EXPECT_EQ(replyText(full, sizeof full, kBootwareOffset), "2.01");
  EXPECT_EQ(replyText(full, sizeof full, 6), "");
}

// In these cases firmwareVersion reads a leading decimal number after blanks and an optional sign,
// stopping at the first character that cannot continue it ("1.4.2" gives 1.4, "1e" gives 1.0, an
// embedded zero byte ends "1.5"); no digits, hex, "inf" and "nan" give 0, overflow gives infinity
// and underflow 0. needsPreparation holds from 1.4 upward: 1.39 and all negatives are false,
// infinity is true.
TEST(DeviceQuery, FirmwareVersionIsReadAsACNumberParseReadsIt) {
  struct Case {
    std::string field;
    double version;
    bool preparation;
  };
  const Case cases[] = {
      {"1.3", 1.3, false},
      {"1.4", 1.4, true},
      {"1.39", 1.39, false},
      {"1.5b", 1.5, true},
      {"10.0", 10.0, true},
      {"2", 2.0, true},
      {"", 0.0, false},
      {"V1.5", 0.0, false},
      {std::string("1.5\0"
                   "9",
                   4),
       1.5, true},
      {".5", 0.5, false},
      {" 1.4", 1.4, true},
      {"   1.5", 1.5, true},
      {"\t\n\v\f\r 1.4", 1.4, true},
      {"+1.5", 1.5, true},
      {"-1.5", -1.5, false},
      {" -2", -2.0, false},
      {"1.", 1.0, false},
      {"1.4.2", 1.4, true},
      {"1,5", 1.0, false},
      {"14e-1", 1.4, true},
      {"1.5E+1", 15.0, true},
      {"1e", 1.0, false},
      {"1e+", 1.0, false},
      {"9e999", std::numeric_limits<double>::infinity(), true},
      {"1e-999", 0.0, false},
      {".", 0.0, false},
      {"+", 0.0, false},
      {"+.", 0.0, false},
      {"- 1.5", 0.0, false},
      {"0x1A", 0.0, false},
      {"inf", 0.0, false},
      {"nan", 0.0, false},
      {"    ", 0.0, false},
  };
  // A locale with a decimal comma must not change how the stamp's text reads.
  const char* german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  for (const Case& c : cases) {
    const Identification identification = identificationWith(c.field);
    EXPECT_DOUBLE_EQ(firmwareVersion(identification), c.version) << c.field;
    EXPECT_EQ(needsPreparation(identification), c.preparation) << c.field;
  }
  // The locale is put back to "C" only if the German one was installed; where it is unavailable
  // setlocale returns null and the cases run in the current locale.
  if (german) std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
}  // namespace k36
