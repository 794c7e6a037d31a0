// The time and date dialogs: presets, the own-format box and its status line,
// OK and Cancel.
#include "composer/format_dialog_model.h"

#include <gtest/gtest.h>

#include <string>

namespace k36 {
namespace {

const std::string kTimePreset1 = "h1+h2+\":\"+m1+m2";
const std::string kTimePreset2 = "am1+am2+ah1+ah2+\":\"+m1+m2";
const std::string kOwnTime = "h1+h2+\".\"+m1+m2";

class FormatDialogModelTest : public ::testing::Test {
 protected:
  StringTable strings = StringTable::german();
  FormatDialogModel time{FormatKind::Time, strings};
  FormatDialogModel date{FormatKind::Date, strings};

  // Types the text into the own-format box one character at a time.
  static void type(FormatDialogModel& dialog, const std::string& text) {
    dialog.chooseOwnFormat();
    for (std::size_t n = 1; n <= text.size(); ++n) dialog.ownFormatEdited(text.substr(0, n));
  }
};

TEST_F(FormatDialogModelTest, StartsWithTheFirstPreset) {
  EXPECT_EQ(time.choice(), 1123);
  EXPECT_EQ(time.currentFormat(), kTimePreset1);
  EXPECT_EQ(date.choice(), 1123);
  EXPECT_EQ(date.currentFormat(), "d1+d2+\".\"+mo1+mo2+\".\"+y1+y2+y3+y4");
}

TEST_F(FormatDialogModelTest, TypedFormatEqualToAPresetIsAnOwnFormat) {
  time.open();
  EXPECT_FALSE(time.isOwnFormatEnabled());
  type(time, kTimePreset1);
  EXPECT_EQ(time.choice(), kOwnFormatControl);
  EXPECT_EQ(time.checkedControl(), kOwnFormatControl);
  EXPECT_EQ(time.statusText(), "");
  EXPECT_EQ(time.statusColour(), StatusColour::None);
  time.ok();

  time.open();
  EXPECT_EQ(time.checkedControl(), kOwnFormatControl);
  EXPECT_TRUE(time.isOwnFormatEnabled());
  EXPECT_EQ(time.ownFormatText(), kTimePreset1);
  EXPECT_EQ(time.currentFormat(), kTimePreset1);
}

TEST_F(FormatDialogModelTest, StatusLineShowsTheVerdictAndKeepsTheLastGoodFormat) {
  struct Case {
    FormatKind kind;
    std::string typed;
    std::string status;
    StatusColour colour;
  } cases[] = {
      {FormatKind::Time, "h1+h3", "3 - ist falsch!", StatusColour::Red},
      {FormatKind::Time, "h1+h", "unvollst\xE4ndig", StatusColour::Blue},
      {FormatKind::Time, "h1+h2+\":\"+x1+m1+m2", "x1+m1 - ist falsch!", StatusColour::Red},
      {FormatKind::Date, "h1+h2", "h1+h2 - ist falsch!", StatusColour::Red},
      {FormatKind::Date, "d1+d2+\".\"+mo1+mo", "unvollst\xE4ndig", StatusColour::Blue},
  };
  for (const Case& c : cases) {
    FormatDialogModel dialog{c.kind, strings};
    const std::string before = dialog.currentFormat();
    dialog.open();
    dialog.chooseOwnFormat();
    dialog.ownFormatEdited(c.typed);  // pasted whole, so no prefix is taken over
    EXPECT_EQ(dialog.statusText(), c.status) << c.typed;
    EXPECT_EQ(dialog.statusColour(), c.colour) << c.typed;
    EXPECT_EQ(dialog.wrong(), c.colour == StatusColour::Red) << c.typed;
    dialog.ok();
    EXPECT_EQ(dialog.currentFormat(), before) << c.typed;
    EXPECT_EQ(dialog.choice(), 1123) << c.typed;
  }
}

TEST_F(FormatDialogModelTest, EmptiedBoxReturnsToTheSavedChoiceAndKeepsTheFormat) {
  time.open();
  type(time, kOwnTime);
  ASSERT_EQ(time.choice(), kOwnFormatControl);
  type(time, "h1+h3");
  time.ownFormatEdited("");
  EXPECT_EQ(time.choice(), 1123);
  EXPECT_EQ(time.currentFormat(), kOwnTime);
  EXPECT_EQ(time.statusColour(), StatusColour::None);
  time.ok();
  EXPECT_EQ(time.choice(), 1123);
  EXPECT_EQ(time.currentFormat(), kOwnTime);
}

TEST_F(FormatDialogModelTest, CancelRestoresTheOpeningChoiceAndFormat) {
  time.applyStoredFormat(kOwnTime);
  time.open();
  time.choosePreset(1124);
  EXPECT_EQ(time.currentFormat(), kTimePreset2);
  EXPECT_EQ(time.choice(), 1124);
  EXPECT_FALSE(time.isOwnFormatEnabled());
  EXPECT_EQ(time.ownFormatText(), "");
  time.cancel();
  EXPECT_EQ(time.choice(), kOwnFormatControl);
  EXPECT_EQ(time.currentFormat(), kOwnTime);

  time.open();
  type(time, kTimePreset2);
  time.cancel();
  EXPECT_EQ(time.currentFormat(), kOwnTime);
}

TEST_F(FormatDialogModelTest, PresetClearsAWrongOwnFormat) {
  date.open();
  type(date, "d1+d3");
  ASSERT_EQ(date.statusColour(), StatusColour::Red);
  date.choosePreset(1140);
  EXPECT_EQ(date.statusText(), "");
  EXPECT_FALSE(date.wrong());
  EXPECT_EQ(date.choice(), 1140);
  EXPECT_EQ(date.checkedControl(), 1140);
  EXPECT_EQ(date.currentFormat(), "d1+d2+\".\"+mo1+mo2+\".\"+y3+y4");
  // A control that is no preset of the date dialog changes nothing.
  date.choosePreset(1999);
  EXPECT_EQ(date.choice(), 1140);
}

TEST_F(FormatDialogModelTest, OwnFormatButtonOnlyOpensTheBox) {
  time.open();
  time.chooseOwnFormat();
  EXPECT_TRUE(time.isOwnFormatEnabled());
  EXPECT_EQ(time.checkedControl(), kOwnFormatControl);
  EXPECT_EQ(time.choice(), 1123);
  EXPECT_EQ(time.currentFormat(), kTimePreset1);
}

TEST_F(FormatDialogModelTest, StoredFormatChoosesItsPresetOrTheOwnFormat) {
  struct Case {
    std::string stored;
    int choice;
    bool ownEnabled;
  } cases[] = {
      {kTimePreset2, 1124, false},
      {kOwnTime, kOwnFormatControl, true},
  };
  for (const Case& c : cases) {
    time.applyStoredFormat(c.stored);
    EXPECT_EQ(time.choice(), c.choice) << c.stored;
    time.open();
    EXPECT_EQ(time.isOwnFormatEnabled(), c.ownEnabled) << c.stored;
    EXPECT_EQ(time.ownFormatText(), c.ownEnabled ? c.stored : "") << c.stored;
    EXPECT_EQ(time.statusText(), "") << c.stored;
    EXPECT_EQ(time.currentFormat(), c.stored);
  }
}

}  // namespace
}  // namespace k36
