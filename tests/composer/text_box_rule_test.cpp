// The text box's upper-casing and what it keeps of a change.
#include "composer/text_box_rule.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace k36 {
namespace {

TEST(TextBoxRule, LettersBecomeCapitals) {
  struct Case {
    char in;
    char out;
  } cases[] = {
      {'a', 'A'},       {'z', 'Z'},       {'A', 'A'},       {'1', '1'},       {'\xE4', '\xC4'},
      {'\xF6', '\xD6'}, {'\xFC', '\xDC'}, {'\xE9', '\xC9'}, {'\xE0', '\xC0'}, {'\xFE', '\xDE'},
      {'\xF8', '\xD8'}, {'\x9A', '\x8A'}, {'\x9C', '\x8C'}, {'\x9E', '\x8E'}, {'\xFF', '\x9F'},
      {'\xF7', '\xF7'}, {'\xDF', '\xDF'}, {'\xB5', '\xB5'}, {'\x80', '\x80'}, {'@', '@'},
  };
  for (const Case& c : cases)
    EXPECT_EQ(upperCaseCp1252(c.in), c.out) << static_cast<int>(static_cast<unsigned char>(c.in));
  EXPECT_EQ(upperCaseCp1252("abc \xE4\xF6\xFC"), "ABC \xC4\xD6\xDC");
}

TEST(TextBoxRule, KeepsAChangeOnlyWhenTheBoxCanHoldIt) {
  const std::string twenty(20, 'A');
  struct Case {
    const char* name;
    std::string previous;
    std::string proposed;
    std::string kept;
  } cases[] = {
      {"typed letter", "AB", "ABC", "ABC"},
      {"typed small letters, upper-cased", "", upperCaseCp1252("abc"), "ABC"},
      {"character not allowed", "AB", "AB#", "AB"},
      {"small letter not upper-cased", "AB", "ABc", "AB"},
      {"twenty characters", twenty.substr(0, 19), twenty, twenty},
      {"twenty-first character", twenty, twenty + "B", twenty},
      {"emptied", "AB", "", ""},
      {"pasted text", "", "HALLO \x80 5,00", "HALLO \x80 5,00"},
      {"pasted line break", "A", "A\nB", "A"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(keepTextBoxContents(c.previous, c.proposed), c.kept) << c.name;
    EXPECT_EQ(fitsTextBox(c.proposed), c.kept == c.proposed) << c.name;
  }
}

// A change shows again only what the box does not show as it is: letters it
// upper-cased (the caret stays) or a refused change (the caret goes to the end).
TEST(TextBoxRule, ChangeShowsAgainWhatItUpperCasedOrRefused) {
  struct Case {
    const char* name;
    std::string previous;
    std::optional<std::string> typed;
    TextBoxChange change;
  } cases[] = {
      {"capital typed", "AB", "ABC", {"ABC", false, false}},
      {"small letter typed", "AB", "ABc", {"ABC", true, false}},
      {"accented small letter typed", "", "\xE9t\xE9", {"\xC9T\xC9", true, false}},
      {"character not allowed", "AB", "AB#", {"AB", true, true}},
      {"a character outside the code page", "AB", std::nullopt, {"AB", true, true}},
      {"twenty-first character",
       std::string(20, 'A'),
       std::string(21, 'A'),
       {std::string(20, 'A'), true, true}},
      {"emptied", "AB", "", {"", false, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(changeTextBox(c.previous, c.typed), c.change) << c.name;
}

// A text put in from outside is cut to the box's width before its rule, as
// the box itself cuts what it is given.
TEST(TextBoxRule, EmptyBoxKeepsWhatItCanHoldOfATextFromOutside) {
  struct Case {
    std::string text;
    std::string kept;
  } cases[] = {
      {"abc", "ABC"}, {std::string(25, 'a'), std::string(20, 'A')},
      {"A#B", ""},    {"\x01\x7F\xFE", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(textBoxContentsFrom(c.text), c.kept) << c.text;
}

}  // namespace
}  // namespace k36
