// The real Windows window's commands: the context menu, navigation by keys,
// wheel and buttons, the keys it keeps from closing it, the text box, the
// double-click, Open, and the way out with the working copy stored.
#include <gtest/gtest.h>

#include "main_frame_fixture.h"
#include "model/format_presets.h"
#include "support/imprint_files.h"
#include "winui/dialog_driver.h"

namespace k36::test {
namespace {

constexpr int kTimeHighlighted = 221;

class MainFrameCommandsTest : public MainFrameFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(open()); }
  void command(int id) {
    ::PostMessageW(dialog(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
    pump();
  }
};

TEST_F(MainFrameCommandsTest, PositionLoeschenClearsAFilledSlotAndUndoBringsItBack) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  bool highlighted = false;
  const MenuSeen seen = rightClick(slotControl(Line::A, 3), [&](const MenuSeen&) {
    highlighted = picture(slotControl(Line::A, 3)) == kTimeHighlighted;
    return true;
  });
  EXPECT_EQ(seen.text, L"Position l\u00F6schen");
  EXPECT_TRUE(seen.enabled);
  EXPECT_TRUE(highlighted);
  EXPECT_TRUE(set().at({Line::A, 3}).empty());
  EXPECT_TRUE(set().kindAvailable(ElementKind::Time));
  EXPECT_EQ(picture(slotControl(Line::A, 3)), kEmpty);
  EXPECT_EQ(text(kCtlRemainingA), L"20");

  key('Z', false, true);
  EXPECT_EQ(set().at({Line::A, 3}).kind, ElementKind::Time);
  EXPECT_EQ(picture(slotControl(Line::A, 3)), kTime);
  EXPECT_EQ(text(kCtlRemainingA), L"13");
}

TEST_F(MainFrameCommandsTest, PositionLoeschenIsGreyedOnAnEmptySlotAndTheSlotShowsAsBefore) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  const MenuSeen empty = rightClick(slotControl(Line::B, 7), [](const MenuSeen&) { return false; });
  EXPECT_EQ(empty.text, L"Position l\u00F6schen");
  EXPECT_FALSE(empty.enabled);
  const MenuSeen dismissed =
      rightClick(slotControl(Line::A, 3), [](const MenuSeen&) { return false; });
  EXPECT_TRUE(dismissed.enabled);
  EXPECT_EQ(picture(slotControl(Line::A, 3)), kTime);
  EXPECT_EQ(set().at({Line::A, 3}).kind, ElementKind::Time);
}

TEST_F(MainFrameCommandsTest, DownAndUpStopAtTheLastAndFirstImprint) {
  EXPECT_EQ(text(kCtlGridGroup), L"Abdruck  26");
  EXPECT_FALSE(enabled(kCtlPrevious));
  EXPECT_EQ(picture(kCtlPrevious), kIconPreviousDisabled);
  EXPECT_EQ(picture(kCtlNext), kIconNextEnabled);
  focusOn(kCtlTextBox);
  for (const wchar_t* expected : {L"Abdruck  27", L"Abdruck  28", L"Abdruck  29", L"Abdruck  29"}) {
    key(VK_DOWN);
    EXPECT_EQ(text(kCtlGridGroup), expected);
  }
  EXPECT_FALSE(enabled(kCtlNext));
  EXPECT_EQ(picture(kCtlNext), kIconNextDisabled);
  EXPECT_TRUE(enabled(kCtlPrevious));
  EXPECT_EQ(picture(kCtlPrevious), kIconPreviousEnabled);
  for (const wchar_t* expected : {L"Abdruck  28", L"Abdruck  27", L"Abdruck  26", L"Abdruck  26"}) {
    key(VK_UP);
    EXPECT_EQ(text(kCtlGridGroup), expected);
  }
  EXPECT_FALSE(enabled(kCtlPrevious));
  EXPECT_EQ(set().currentImprint(), "1");
}

// A button that goes off with the focus on it hands the focus on.
TEST_F(MainFrameCommandsTest, TheNextButtonKeepsTheKeyboardWhenItGoesOff) {
  focusOn(kCtlNext);
  for (int k = 0; k < 3; ++k) key(VK_SPACE);
  EXPECT_EQ(text(kCtlGridGroup), L"Abdruck  29");
  EXPECT_NE(focused(), nullptr);
  EXPECT_NE(focused(), item(kCtlNext));
  key(VK_UP);
  EXPECT_EQ(text(kCtlGridGroup), L"Abdruck  28");
}

// A touchpad reports a notch in small parts, and a sideways swipe with no
// vertical part at all.
TEST_F(MainFrameCommandsTest, TheWheelMovesOneImprintPerWholeNotch) {
  focusOn(kCtlTextBox);
  wheel(-120);
  EXPECT_EQ(text(kCtlGridGroup), L"Abdruck  27");
  wheel(120);
  EXPECT_EQ(text(kCtlGridGroup), L"Abdruck  26");
  wheel(120);
  EXPECT_EQ(text(kCtlGridGroup), L"Abdruck  26");
  wheel(0);
  for (int part = 0; part < 3; ++part) wheel(-30);
  EXPECT_EQ(text(kCtlGridGroup), L"Abdruck  26");
  wheel(-30);
  EXPECT_EQ(text(kCtlGridGroup), L"Abdruck  27");
}

TEST_F(MainFrameCommandsTest, NavigationStoresTheChangedImprint) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  press(kCtlNext);
  release(kCtlNext);
  EXPECT_EQ(set().currentImprint(), "2");
  EXPECT_TRUE(set().at({Line::A, 3}).empty());
  EXPECT_EQ(picture(slotControl(Line::A, 3)), kEmpty);
  EXPECT_NE(readFile(m_session->workingCopyPath()).find("[1A]#3#156#h1+h2+\":\"+m1+m2\r\n"),
            std::string::npos);
  EXPECT_FALSE(menuEnabled(kCmdUndo));  // imprint 27 has no edit of its own
  press(kCtlPrevious);
  release(kCtlPrevious);
  EXPECT_EQ(set().at({Line::A, 3}).kind, ElementKind::Time);
  EXPECT_EQ(picture(slotControl(Line::A, 3)), kTime);
  EXPECT_TRUE(menuEnabled(kCmdUndo));
}

TEST_F(MainFrameCommandsTest, EnterAndEscapeDoNotCloseTheWindow) {
  for (const int control : {kCtlTextBox, kCtlTimeSource, kCtlExit}) {
    focusOn(control);
    keys({VK_ESCAPE, VK_RETURN});
  }
  EXPECT_NE(dialog(), nullptr);
  EXPECT_TRUE(::IsWindowVisible(dialog()));
}

TEST_F(MainFrameCommandsTest, TextBoxKeepsUpperCaseAllowedCharactersOnly) {
  focusOn(kCtlTextBox);
  type(L"abc");
  EXPECT_EQ(text(kCtlTextBox), L"ABC");
  type(L"#");
  EXPECT_EQ(text(kCtlTextBox), L"ABC");
  type(L"\u00E4\u20AC");
  EXPECT_EQ(text(kCtlTextBox), L"ABC\u00C4\u20AC");
  EXPECT_EQ(palette().text, "ABC\xC4\x80");
  // A pasted character the stamp cannot print: the box keeps what it held,
  // the caret at the end.
  ::SendMessageW(item(kCtlTextBox), EM_SETSEL, 1, 1);
  ::SendMessageW(item(kCtlTextBox), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"x\u0100"));
  EXPECT_EQ(text(kCtlTextBox), L"ABC\u00C4\u20AC");
  DWORD caret = 0;
  ::SendMessageW(item(kCtlTextBox), EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
  EXPECT_EQ(caret, 5u);
  type(L"defghijklmnopqrstuvw");
  EXPECT_EQ(text(kCtlTextBox).size(), 20u);
  EXPECT_EQ(palette().text.size(), 20u);
}

TEST_F(MainFrameCommandsTest, DoubleClickOnTheTextSourceEmptiesTheTextBox) {
  focusOn(kCtlTextBox);
  type(L"muster");
  DialogDriver user;
  user.when(L"Erlaubte Zeichen Text", [](HWND dialog) { test::press(dialog, kCtlOk); });
  doubleClick(kCtlTextSource);
  EXPECT_EQ(user.actionsRun(), 1);
  EXPECT_EQ(text(kCtlTextBox), L"");
  EXPECT_EQ(palette().text, "");
  EXPECT_TRUE(set().encodeLine(Line::A).empty());
}

// A property dialog shows the palette's format and hands its choice back to
// it; the next element made from the source takes the new format. Each
// dialog is one step of the history, and a double-click elsewhere opens none.
TEST_F(MainFrameCommandsTest, PropertyDialogsChangeThePalette) {
  DialogDriver user;
  // A length takes effect when selected; Cancel does not take it back.
  user.when(L"Eigenschaften Numeroteur", [](HWND dialog) {
    test::pressKey(dialog, kCtlNumberingLengths, VK_UP);
    test::pressKey(dialog, kCtlNumberingLengths, VK_UP);
    test::press(dialog, kCtlCancel);
  });
  doubleClick(kCtlNumberingSource);
  EXPECT_EQ(palette().numbering.numberingExpression(), "n5+n6+n7+n8");
  EXPECT_EQ(palette().numbering.numberingTemplate(), "NNNN");
  user.when(L"Eigenschaften Uhrzeit", [](HWND dialog) {
    test::press(dialog, kCtlPreset2);
    test::press(dialog, kCtlOk);
  });
  const MenuSeen seen = rightClick(kCtlTimeSource, [](const MenuSeen&) { return true; });
  EXPECT_EQ(seen.text, L"Eigenschaften");
  EXPECT_EQ(palette().timeFormat.presetControl, kCtlPreset2);
  doubleClick(slotControl(Line::A, 5));
  EXPECT_EQ(user.actionsRun(), 2);

  drag(kCtlNumberingSource, slotControl(Line::B, 1));
  drag(kCtlTimeSource, slotControl(Line::A, 1));
  EXPECT_EQ(set().at({Line::B, 1}).expression, "n5+n6+n7+n8");
  EXPECT_EQ(text(kCtlPreviewB), L"NNNN");
  EXPECT_EQ(set().at({Line::A, 1}).expression, timePresets()[1].expression);
}

TEST_F(MainFrameCommandsTest, OpenShowsTheChosenSetAndForgetsEveryHistory) {
  drag(kCtlTimeSource, slotControl(Line::B, 2));
  const std::string chosen = m_home.file("beispiel.pce");
  writeFile(chosen, kExampleSet);
  m_prompter.fileAnswers.emplace_back(chosen);
  command(kCmdOpen);
  ASSERT_EQ(set().currentImprint(), "1");
  EXPECT_EQ(picture(slotControl(Line::A, 1)), kText);
  EXPECT_EQ(picture(slotControl(Line::A, 8)), kTime);
  EXPECT_EQ(picture(slotControl(Line::B, 2)), 214);
  EXPECT_EQ(text(kCtlPreviewA), L"MUSTER      hh:mm");
  EXPECT_FALSE(menuEnabled(kCmdUndo));
}

// Moved to a screen of another resolution, the window makes its fonts and
// pictures again: every control shows what it showed, and the focus mark
// stays around the focused control.
TEST_F(MainFrameCommandsTest, AfterADpiChangeTheControlsShowWhatTheyShowed) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  key(VK_DOWN);
  key(VK_UP);
  focusOn(slotControl(Line::A, 3));
  const HFONT previewFont =
      reinterpret_cast<HFONT>(::SendMessageW(item(kCtlPreviewA), WM_GETFONT, 0, 0));
  RECT window{};
  ::GetWindowRect(dialog(), &window);
  const UINT dpi = ::GetDpiForWindow(dialog());
  ::SendMessageW(dialog(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&window));
  pump();
  EXPECT_EQ(picture(slotControl(Line::A, 3)), kTime);
  EXPECT_EQ(picture(slotControl(Line::A, 4)), kEmpty);
  EXPECT_EQ(picture(kCtlPrevious), kIconPreviousDisabled);
  EXPECT_EQ(picture(kCtlNext), kIconNextEnabled);
  EXPECT_NE(::SendMessageW(item(slotControl(Line::A, 3)), STM_GETICON, 0, 0), 0);
  const auto font = reinterpret_cast<HFONT>(::SendMessageW(item(kCtlPreviewA), WM_GETFONT, 0, 0));
  EXPECT_NE(font, nullptr);
  EXPECT_NE(font, previewFont);
  EXPECT_EQ(text(kCtlPreviewA), L"  hh:mm");
  const RECT mark = focusMark();
  EXPECT_FALSE(::IsRectEmpty(&mark));
}

// The close box stores the changed imprint and writes the settings; the
// session ends with the window.
TEST_F(MainFrameCommandsTest, ClosingStoresTheImprintAndTheSettings) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  focusOn(kCtlTextBox);
  type(L"abc");
  closeWindow();
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_FALSE(m_session->isOpen());
  EXPECT_EQ(storedLines(1), "#3#156#h1+h2+\":\"+m1+m2||");
  std::string stored;
  EXPECT_EQ(m_settings.store()->readSetting(kSettingText, stored), 1);
  EXPECT_EQ(stored, "ABC");
}

}  // namespace
}  // namespace k36::test
