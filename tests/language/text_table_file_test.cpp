// Reading the text tables of a language module.
#include "language/text_table_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace k36 {
namespace {

TEST(TextTableFileTest, ReadsNumbersAndQuotedTextsWithTheirBlanks) {
  const TextTable table = parseTextTable(
      "# comment\n"
      "\n"
      "131 \"Abdruck  %d\"\n"
      "132\t\" - ist falsch!\"  \n"
      "   # indented comment\n"
      "114 \"Leserechte!\\n(\\\"%s\\\")\"\r\n"
      "9 \"a\\\\b\\tc\"\n"
      "1 \"\"",
      1);
  ASSERT_EQ(table.errorLine, 0);
  const std::vector<TextTableEntry> expected{
      {{131}, "Abdruck  %d"},
      {{132}, " - ist falsch!"},
      {{114}, "Leserechte!\n(\"%s\")"},
      {{9}, "a\\b\tc"},
      {{1}, ""},
  };
  ASSERT_EQ(table.entries.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(table.entries[i].numbers, expected[i].numbers) << i;
    EXPECT_EQ(table.entries[i].text, expected[i].text) << i;
  }
}

TEST(TextTableFileTest, ReadsCaptionsByDialogAndControl) {
  const TextTable table = parseTextTable("102 0 \"K36\"\n230 9903 \"Baudrate:   9600\"\n", 2);
  ASSERT_EQ(table.errorLine, 0);
  ASSERT_EQ(table.entries.size(), 2u);
  EXPECT_EQ(table.entries[1].numbers, (std::vector<int>{230, 9903}));
  EXPECT_EQ(table.entries[1].text, "Baudrate:   9600");
}

TEST(TextTableFileTest, StopsAtTheFirstLineItCannotRead) {
  struct Case {
    const char* line;
    std::size_t numbers;
  };
  const Case cases[] = {
      {"102 Beenden", 1},        // text without quotes
      {"102 \"Beenden", 1},      // no closing quote
      {"102 \"Bee\"nden\"", 1},  // text after the closing quote
      {"102 \"a\\x\"", 1},       // unknown escape
      {"102 \"a\\", 1},          // escape at the end
      {"\"Beenden\"", 1},        // number missing
      {"102 \"Beenden\"", 2},    // control number missing
      {"102\"Beenden\"", 1},     // no blank after the number
      {"-5 \"x\"", 1},           // not a resource number
      {"1234567890 \"x\"", 1},   // too long for a resource number
      {"102 1 2 \"x\"", 2},      // one number too many
  };
  for (const Case& c : cases) {
    const std::string good = c.numbers == 1 ? "7 \"ok\"\n" : "7 1 \"ok\"\n";
    const TextTable table = parseTextTable(good + c.line + "\n", c.numbers);
    EXPECT_EQ(table.errorLine, 2) << c.line;
    EXPECT_EQ(table.entries.size(), 1u) << c.line;
  }
}

TEST(TextTableFileTest, RefusesANumberGivenTwice) {
  EXPECT_EQ(parseTextTable("1 \"a\"\n2 \"b\"\n1 \"c\"\n", 1).errorLine, 3);
  EXPECT_EQ(parseTextTable("1 2 \"a\"\n1 3 \"b\"\n1 2 \"c\"\n", 2).errorLine, 3);
}

}  // namespace
}  // namespace k36
