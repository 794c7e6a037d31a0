// The allowed text characters and the quoting of text elements.
#include "model/text_element.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace k36 {
namespace {

TEST(TextElement, CharacterSetHoldsTheSixtySixPrintableBytesInOrder) {
  const std::string_view set = textCharacterSet();
  // The set holds 46 ASCII capitals, digits and signs, followed by 20 further bytes: 19 above 127
  // and a final blank.
  ASSERT_EQ(set.size(), 66u);
  EXPECT_EQ(set.substr(0, 46), "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890+-*.,:$&/@");
  EXPECT_EQ(set.substr(46),
            "\x80\xA3\xA5"
            "\xC1\xC4\xC0\xC5\xC6\xC7\xC9\xC8\xCA\xCD\xD1\xD3\xD6\xD8\xDA\xDC"
            " ");
  // A std::set keeps each distinct byte once, so equal sizes mean the set has no duplicates.
  EXPECT_EQ(std::set<char>(set.begin(), set.end()).size(), set.size()) << "no byte twice";
}

TEST(TextElement, IsAllowedTextAcceptsOnlyTextsMadeOfTheSet) {
  struct Case {
    std::string text;
    int expected;
  };
  // expected is 1 or 0 and is compared with isAllowedText's result. The empty text and the whole
  // set pass, while lower case, a quote, a byte outside the set or an embedded NUL byte fails.
  const Case cases[] = {
      {"\xC4\xD6\xDC 12,50 \x80", 1},  // A/O/U-umlaut, blank, digits, comma, euro
      {"", 1},
      {std::string(textCharacterSet()), 1},
      {"abc", 0},
      {"A\"B", 0},
      {"#", 0},
      {"AB\xE4", 0},  // a-umlaut: only capitals are printable
      {"A\xFF", 0},
      {std::string("A\0B", 3), 0},
      {"ABC!", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isAllowedText(c.text), c.expected) << '"' << c.text << '"';
  }
}

// quoteText leaves "&" and blanks as they are, and the empty text gives just two quotes.
TEST(TextElement, QuoteTextWrapsTheTextInOnePairOfQuotes) {
  EXPECT_EQ(quoteText("AB"), "\"AB\"");
  EXPECT_EQ(quoteText(" "), "\" \"");
  EXPECT_EQ(quoteText("A&B"), "\"A&B\"");
  EXPECT_EQ(quoteText(""), "\"\"");
}

}  // namespace
}  // namespace k36
