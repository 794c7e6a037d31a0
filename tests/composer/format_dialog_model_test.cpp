// The time and date dialogs: presets, the own-format box and its status line,
// OK and Cancel.
#include "composer/format_dialog_model.h"

#include <gtest/gtest.h>

#include <string>

#include "model/string_table.h"
#include "shared/string_ids.h"

namespace k36 {
namespace {

// Drives FormatDialogModel for the time and date kinds through open(), chooseOwnFormat() or
// choosePreset(), ownFormatEdited() and then ok() or cancel(), and checks the chosen control, the
// checked control, the current format and the status line after each step. Edits change choice()
// and currentFormat() at once, ok() keeps what the edits left, and cancel() restores the choice
// and format that open() saw. Status lines are compared as plain values (text id, quote start,
// quote length, colour), and wordedStatus builds the sentence from the german StringTable only so
// the cases can show what a user would read.
const std::string kTimePreset1 = "h1+h2+\":\"+m1+m2";
const std::string kTimePreset2 = "am1+am2+ah1+ah2+\":\"+m1+m2";
// Differs from kTimePreset1 only in the quoted separator, so it matches no time preset.
const std::string kOwnTime = "h1+h2+\".\"+m1+m2";

// A default StatusLine has textId 0, which wordedStatus treats as no status at all.
const StatusLine kNoStatus{};
// The incomplete verdict quotes nothing (start and length 0) and is blue; the case table checks
// that wrong() is true only for red lines, so incomplete input is not wrong.
const StatusLine kIncomplete{kStrFormatIncomplete, 0, 0, StatusColour::Blue};

// The status line as a front end words it from the box's text.
std::string wordedStatus(const FormatDialogModel& dialog, const StringTable& strings) {
  // The quote is cut from the box's current text, not stored in the verdict. For "h1+h3" with
  // start 4 and length 1 the quote is "3", and the table text supplies the rest, giving "3 - ist
  // falsch!".
  const StatusLine& line = dialog.statusLine();
  if (line.textId == 0) return std::string();
  return dialog.ownFormatText().substr(line.quoteStart, line.quoteLength) +
         strings.text(line.textId);
}

// Each test gets a fresh fixture, so both dialogs start on their first preset.
class FormatDialogModelTest : public ::testing::Test {
 protected:
  StringTable strings = StringTable::german();
  FormatDialogModel time{FormatKind::Time};
  FormatDialogModel date{FormatKind::Date};

  // Types the text into the own-format box one character at a time.
  static void type(FormatDialogModel& dialog, const std::string& text) {
    // Feeds every prefix in turn ("h", "h1", "h1+", ...), so the model passes through incomplete
    // and wrong states before the final text, as with real keystrokes.
    dialog.chooseOwnFormat();
    for (std::size_t n = 1; n <= text.size(); ++n) dialog.ownFormatEdited(text.substr(0, n));
  }
};

TEST_F(FormatDialogModelTest, StartsWithTheFirstPreset) {
  EXPECT_EQ(time.choice(), kCtlPreset1);
  EXPECT_EQ(time.currentFormat(), kTimePreset1);
  EXPECT_EQ(date.choice(), kCtlPreset1);
  EXPECT_EQ(date.currentFormat(), "d1+d2+\".\"+mo1+mo2+\".\"+y1+y2+y3+y4");
}

// Matching a preset's text does not turn the choice back into that preset; typing keeps the
// own-format control and passes no verdict.
TEST_F(FormatDialogModelTest, TypedFormatEqualToAPresetIsAnOwnFormat) {
  time.open();
  // The box stays disabled after open() while a preset is chosen.
  EXPECT_FALSE(time.isOwnFormatEnabled());
  type(time, kTimePreset1);
  EXPECT_EQ(time.choice(), kOwnFormatControl);
  EXPECT_EQ(time.checkedControl(), kOwnFormatControl);
  EXPECT_EQ(time.statusLine(), kNoStatus);
  time.ok();

  // After ok() and a new open(), the box comes back enabled and holding the typed text.
  time.open();
  EXPECT_EQ(time.checkedControl(), kOwnFormatControl);
  EXPECT_TRUE(time.isOwnFormatEnabled());
  EXPECT_EQ(time.ownFormatText(), kTimePreset1);
  EXPECT_EQ(time.currentFormat(), kTimePreset1);
}

// The verdict says where the quote starts and how long it is; the sentence
// is only put together for the check.
TEST_F(FormatDialogModelTest, StatusLineShowsTheVerdictAndKeepsTheLastGoodFormat) {
  struct Case {
    FormatKind kind;
    std::string typed;
    StatusLine line;
    std::string status;
  } cases[] = {
      {FormatKind::Time, "h1+h3", {kStrFormatWrong, 4, 1, StatusColour::Red}, "3 - ist falsch!"},
      {FormatKind::Time, "h1+h", kIncomplete, "unvollst\xE4ndig"},
      {FormatKind::Time,
       "h1+h2+\":\"+x1+m1+m2",
       {kStrFormatWrong, 10, 5, StatusColour::Red},
       "x1+m1 - ist falsch!"},
      {FormatKind::Date,
       "h1+h2",
       {kStrFormatWrong, 0, 5, StatusColour::Red},
       "h1+h2 - ist falsch!"},
      {FormatKind::Date, "d1+d2+\".\"+mo1+mo", kIncomplete, "unvollst\xE4ndig"},
  };
  // A fresh dialog per case keeps a verdict from one case out of the next.
  for (const Case& c : cases) {
    FormatDialogModel dialog{c.kind};
    const std::string before = dialog.currentFormat();
    dialog.open();
    dialog.chooseOwnFormat();
    // Pasting the whole text in one edit means no earlier good prefix can become the last good
    // format, so `before` must survive ok().
    dialog.ownFormatEdited(c.typed);  // pasted whole, so no prefix is taken over
    EXPECT_EQ(dialog.statusLine(), c.line) << c.typed;
    EXPECT_EQ(wordedStatus(dialog, strings), c.status) << c.typed;
    // Only red verdicts count as wrong; the blue incomplete verdict does not.
    EXPECT_EQ(dialog.wrong(), c.line.colour == StatusColour::Red) << c.typed;
    dialog.ok();
    // ok() after a wrong or incomplete entry keeps the format from before the edit and leaves the
    // choice on preset 1.
    EXPECT_EQ(dialog.currentFormat(), before) << c.typed;
    EXPECT_EQ(dialog.choice(), kCtlPreset1) << c.typed;
  }
}

// An emptied box drops the verdict and sends the choice back to preset 1, the choice at open(),
// while currentFormat() keeps kOwnTime, the last good text typed; ok() then keeps that pairing.
TEST_F(FormatDialogModelTest, EmptiedBoxReturnsToTheSavedChoiceAndKeepsTheFormat) {
  time.open();
  type(time, kOwnTime);
  ASSERT_EQ(time.choice(), kOwnFormatControl);
  type(time, "h1+h3");
  time.ownFormatEdited("");
  EXPECT_EQ(time.choice(), kCtlPreset1);
  EXPECT_EQ(time.currentFormat(), kOwnTime);
  EXPECT_EQ(time.statusLine(), kNoStatus);
  time.ok();
  EXPECT_EQ(time.choice(), kCtlPreset1);
  EXPECT_EQ(time.currentFormat(), kOwnTime);
}

TEST_F(FormatDialogModelTest, CancelRestoresTheOpeningChoiceAndFormat) {
  // setFormat() sets the format and its control before any open(), so open() records an own format
  // as the state to return to.
  time.setFormat({kOwnTime, kOwnFormatControl});
  time.open();
  // Choosing a preset replaces the format at once, disables the box and empties its text.
  time.choosePreset(kCtlPreset2);
  EXPECT_EQ(time.currentFormat(), kTimePreset2);
  EXPECT_EQ(time.choice(), kCtlPreset2);
  EXPECT_FALSE(time.isOwnFormatEnabled());
  EXPECT_EQ(time.ownFormatText(), "");
  time.cancel();
  EXPECT_EQ(time.choice(), kOwnFormatControl);
  EXPECT_EQ(time.currentFormat(), kOwnTime);

  // Typing a preset's text and then cancelling keeps both the own format and its control.
  time.open();
  type(time, kTimePreset2);
  time.cancel();
  EXPECT_EQ(time.currentFormat(), kOwnTime);
  EXPECT_EQ(time.format().presetControl, kOwnFormatControl);
}

TEST_F(FormatDialogModelTest, PresetClearsAWrongOwnFormat) {
  date.open();
  type(date, "d1+d3");
  ASSERT_EQ(date.statusLine().colour, StatusColour::Red);
  // Choosing a preset removes a red verdict, so wrong() turns false as well.
  date.choosePreset(kCtlPreset5);
  EXPECT_EQ(date.statusLine(), kNoStatus);
  EXPECT_FALSE(date.wrong());
  EXPECT_EQ(date.choice(), kCtlPreset5);
  EXPECT_EQ(date.checkedControl(), kCtlPreset5);
  EXPECT_EQ(date.currentFormat(), "d1+d2+\".\"+mo1+mo2+\".\"+y3+y4");
  // A control that is no preset of the date dialog changes nothing.
  date.choosePreset(1999);
  EXPECT_EQ(date.choice(), kCtlPreset5);
}

// Pressing the own-format button only enables the box and checks its control; choice() and
// currentFormat() stay until text is typed.
TEST_F(FormatDialogModelTest, OwnFormatButtonOnlyOpensTheBox) {
  time.open();
  time.chooseOwnFormat();
  EXPECT_TRUE(time.isOwnFormatEnabled());
  EXPECT_EQ(time.checkedControl(), kOwnFormatControl);
  EXPECT_EQ(time.choice(), kCtlPreset1);
  EXPECT_EQ(time.currentFormat(), kTimePreset1);
}

TEST_F(FormatDialogModelTest, FormatHandedInOpensWithItsChoice) {
  struct Case {
    FormatSetting format;
    bool ownEnabled;
  } cases[] = {
      {{kTimePreset2, kCtlPreset2}, false},
      {{kOwnTime, kOwnFormatControl}, true},
      // A preset's text typed into the box stays an own format.
      {{kTimePreset1, kOwnFormatControl}, true},
  };
  // The same `time` dialog is reused across cases, so each setFormat() replaces what the previous
  // case committed with ok().
  for (const Case& c : cases) {
    const std::string& expression = c.format.expression;
    time.setFormat(c.format);
    EXPECT_EQ(time.choice(), c.format.presetControl) << expression;
    time.open();
    EXPECT_EQ(time.checkedControl(), c.format.presetControl) << expression;
    EXPECT_EQ(time.isOwnFormatEnabled(), c.ownEnabled) << expression;
    // Only an own format fills the box; a preset leaves it empty.
    EXPECT_EQ(time.ownFormatText(), c.ownEnabled ? expression : "") << expression;
    EXPECT_EQ(time.statusLine(), kNoStatus) << expression;
    time.ok();
    // ok() without edits hands back the expression and control exactly as they were set.
    EXPECT_EQ(time.format().expression, expression);
    EXPECT_EQ(time.format().presetControl, c.format.presetControl) << expression;
  }
}

}  // namespace
}  // namespace k36
