// The Windows-1252 table and the UTF-8 conversion at the program's edges.
#include "model/cp1252.h"

#include <gtest/gtest.h>

namespace k36 {
namespace {

// For each case the bytes must convert to exactly the given UTF-8 text, and that text must convert
// back to the same bytes wrapped in an engaged optional, so both directions are checked on one
// table.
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

// The byte string runs from 1 to 255, so byte zero is never part of it, and a round trip must
// return all 255 bytes in their order with none lost or merged.
TEST(Cp1252Test, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

// Each input is either valid UTF-8 for a character outside the set or bytes that do not form
// complete UTF-8; either way the result has no value rather than a partial string.
TEST(Cp1252Test, RefusesWhatWindows1252CannotHold) {
  for (const char* text : {"\u4E2D", "\xFF", "\xC3", "A\xE2\x82", "\U0001F600"})
    EXPECT_FALSE(utf8ToCp1252(text).has_value()) << text;
}

// Each would decode to a character Windows-1252 has, were it accepted.
TEST(Cp1252Test, RefusesMalformedUtf8) {
  struct Case {
    const char* name;
    const char* utf8;
  } cases[] = {
      {"over-long quote", "A\xC0\xA2"},
      {"over-long hash", "\xC0\xA3"},
      {"over-long slash", "\xC0\xAF"},
      {"over-long NUL", "\xC0\x80"},
      {"over-long A, 2 bytes from C1", "\xC1\x81"},
      {"over-long quote, 3 bytes", "\xE0\x80\xA2"},
      {"over-long e-acute, 3 bytes", "\xE0\x83\xA9"},
      {"over-long quote, 4 bytes", "\xF0\x80\x80\xA2"},
      {"over-long euro, 4 bytes", "\xF0\x82\x82\xAC"},
      {"lone high surrogate", "\xED\xA0\x80"},
      {"lone low surrogate", "\xED\xBF\xBF"},
      {"past U+10FFFF", "\xF4\x90\x80\x80"},
      {"lead byte F5", "\xF5\x80\x80\x80"},
      {"five-byte form", "\xF8\x88\x80\x80\x80"},
      {"lead byte FE", "\xFE"},
      {"stray continuation", "A\x80"},
      {"stray continuations", "\xA2\xBF"},
      {"truncated euro", "\xE2\x82"},
      {"truncated e-acute before a quote", "\xC3\""},
      {"lead byte without continuation",
       "\xC3"
       "A"},
  };
  // A malformed sequence must yield no value at all, even where a lenient decoder would land on a
  // character the set can hold.
  for (const auto& c : cases) EXPECT_FALSE(utf8ToCp1252(c.utf8).has_value()) << c.name;
}

// These are the shortest encodings at the edges of the one-, two- and three-byte forms; unlike the
// over-long forms refused above, each one is accepted and yields a single byte.
TEST(Cp1252Test, AcceptsTheShortestFormsAtTheBoundaries) {
  struct Case {
    const char* utf8;
    const char* bytes;
  } cases[] = {
      {"\x7F", "\x7F"},
      {"\xC2\x81", "\x81"},
      {"\xC3\xBF", "\xFF"},
      {"\xE2\x82\xAC", "\x80"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(utf8ToCp1252(c.utf8), std::optional<std::string>(c.bytes)) << c.utf8;
}

}  // namespace
}  // namespace k36
