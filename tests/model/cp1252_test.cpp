// The Windows-1252 table and the UTF-8 conversion at the program's edges.
#include "model/cp1252.h"

#include <gtest/gtest.h>

namespace k36 {
namespace {

TEST(Cp1252Test, ConvertsTheTextSetBothWays) {
  struct Case {
    const char* bytes;
    const char* utf8;
  } cases[] = {
      {"ABC 12,50", "ABC 12,50"},
      {"\x80\xA3\xA5", "\u20AC\u00A3\u00A5"},
      {"\xC4\xD6\xDC\xC1\xD8", "\u00C4\u00D6\u00DC\u00C1\u00D8"},
      {"#\xAB"
       "error\xBB#",
       "#\u00ABerror\u00BB#"},
      {"\x8A\x9F", "\u0160\u0178"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cp1252ToUtf8(c.bytes), c.utf8);
    EXPECT_EQ(utf8ToCp1252(c.utf8), std::optional<std::string>(c.bytes));
  }
}

TEST(Cp1252Test, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Cp1252Test, RefusesWhatWindows1252CannotHold) {
  for (const char* text : {"\u4E2D", "\xFF", "\xC3", "A\xE2\x82", "\U0001F600"})
    EXPECT_FALSE(utf8ToCp1252(text).has_value()) << text;
}

}  // namespace
}  // namespace k36
