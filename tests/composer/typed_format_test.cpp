// Typed own formats: the bytes the check reads, and the verdict shown in the
// characters the user typed.
#include "composer/typed_format.h"

#include <gtest/gtest.h>

#include <string>

#include "model/string_table.h"

namespace k36 {
namespace {

// In these cases each typed character becomes one byte: 0x1A stands in for any character without a
// Windows-1252 form, and a surrogate pair counts as one character while each lone surrogate counts
// as one of its own.
TEST(TypedFormatTest, GivesTheCheckOneByteForEachCharacter) {
  struct Case {
    const char* name;
    std::u16string typed;
    std::string bytes;
  };
  const Case cases[] = {
      {"ASCII", u"h1+h2", "h1+h2"},
      {"euro sign", u"\"\u20AC\"", "\"\x80\""},
      {"no Windows-1252 form", u"h\u2192+", "h\x1A+"},
      {"beyond 16 bits", u"\U0001F600h", "\x1Ah"},
      {"lone surrogates", u"h" + std::u16string(1, u'\xD83D') + u"+" + std::u16string(1, u'\xDE00'),
       "h\x1A+\x1A"},
  };
  for (const Case& c : cases) EXPECT_EQ(TypedFormat(c.typed).checkBytes(), c.bytes) << c.name;
}

// The status line is computed from the byte form, but statusText shows its quoted excerpt in the
// typed characters; the excerpt keeps five characters, a surrogate pair counting as one, so
// "😀a😀bcd" is cut to "😀a😀bc".
TEST(TypedFormatTest, StatusQuotesWhatWasTyped) {
  struct Case {
    const char* name;
    std::u16string typed;
    std::u16string status;
  };
  const Case cases[] = {
      {"accepted", u"h1+h2", u""},
      {"incomplete", u"h1+h", u"unvollst\u00E4ndig"},
      {"foreign character in a literal", u"h1+\"\u2192\"", u"\u2192\" - ist falsch!"},
      {"foreign character after the fault", u"h1+h3\u2192", u"3\u2192 - ist falsch!"},
      {"foreign characters cut to five", u"\u2192\u2192\u2192\u2192\u2192\u2192\u2192",
       u"\u2192\u2192\u2192\u2192\u2192 - ist falsch!"},
      {"beyond 16 bits", u"\U0001F600", u"\U0001F600 - ist falsch!"},
      {"five characters, pairs among them", u"\U0001F600a\U0001F600bcd",
       u"\U0001F600a\U0001F600bc - ist falsch!"},
  };
  const StringTable strings = StringTable::german();
  for (const Case& c : cases) {
    // Each case gets its own model, so no verdict from an earlier case carries over.
    FormatDialogModel model(FormatKind::Time);
    const TypedFormat format(c.typed);
    // The check only ever sees the byte form, never the UTF-16 text.
    model.ownFormatEdited(format.checkBytes());
    EXPECT_EQ(format.statusText(model.statusLine(), strings), c.status) << c.name;
  }
}

}  // namespace
}  // namespace k36
