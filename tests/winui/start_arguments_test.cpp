// The Windows window program's command line.
#include "winui/start_arguments.h"

#include <gtest/gtest.h>

namespace k36::winui {
namespace {

// Each case pairs a command line with the language and file it should yield, with an empty string
// for "not given". The option may come before or after the file, and both "--language X" and
// "--language=X" forms are read. After "--", a following "--language" is taken as the file name.
TEST(StartArgumentsTest, ReadsTheLanguageAndOneFile) {
  struct Case {
    std::vector<std::string> arguments;
    std::string language;
    std::string file;
  };
  const Case cases[] = {
      {{}, "", ""},
      {{"--language", "fr"}, "fr", ""},
      {{"--language=es", "C:\\Übung\\muster.pce"}, "es", "C:\\Übung\\muster.pce"},
      {{"muster.pce", "--language", "en"}, "en", "muster.pce"},
      {{"--", "--language"}, "", "--language"},
  };
  for (const Case& c : cases) {
    ArgumentError error;
    const std::optional<StartArguments> start = readStartArguments(c.arguments, error);
    // When the arguments are refused, the error text is printed beside the failed assertion.
    ASSERT_TRUE(start) << error.text;
    EXPECT_EQ(start->language, c.language);
    EXPECT_EQ(start->file, c.file);
  }
}

// Each case's reason must open the error text, and the usage line must appear somewhere in it. A
// missing value, an unlisted language and an upper-case "DE" all get the same reason.
TEST(StartArgumentsTest, RefusesWhatItCannotUseAndSaysWhy) {
  struct Case {
    std::vector<std::string> arguments;
    std::string reason;
  };
  const Case cases[] = {
      {{"--language"}, "--language wants de, en, fr or es"},
      {{"--language", "it"}, "--language wants de, en, fr or es"},
      {{"--language=DE"}, "--language wants de, en, fr or es"},
      {{"--colour"}, "unknown option --colour"},
      {{"a.pce", "b.pce"}, "one file at most"},
  };
  for (const Case& c : cases) {
    ArgumentError error;
    EXPECT_FALSE(readStartArguments(c.arguments, error));
    // Only the leading reason.size() characters are compared, so text after the reason does not
    // affect the match.
    EXPECT_EQ(error.text.substr(0, c.reason.size()), c.reason);
    EXPECT_NE(error.text.find("Usage: k36-vodex-easy"), std::string::npos);
  }
}

}  // namespace
}  // namespace k36::winui
