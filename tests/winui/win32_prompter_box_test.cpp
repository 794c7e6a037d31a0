// The prompter's message boxes as they appear: the core's Windows-1252 words,
// and the OK button in the module's language. Needs a display.
#include <gtest/gtest.h>

#include "shared/caption_ids.h"
#include "winui/dialog_driver.h"
#include "winui/module_paths.h"
#include "winui/win32_prompter.h"

namespace k36::winui {
namespace {

// What the timer callback read from the box while the prompter's call was still blocked.
struct SeenBox {
  std::wstring title;
  std::wstring text;
  std::wstring ok;
};

// Filled by the timer callback on this same thread: a thread timer's callback runs from the modal
// box's message loop, while message() has not returned.
thread_local SeenBox t_seen;

// A child counts as text if its id is 0xFFFF or its class is Static, compared without regard to
// case. The last non-empty one wins, and returning TRUE continues the enumeration.
BOOL CALLBACK findStatic(HWND child, LPARAM text) {
  wchar_t name[16] = {};
  ::GetClassNameW(child, name, 16);
  if (::GetDlgCtrlID(child) == 0xFFFF || lstrcmpiW(name, L"Static") == 0) {
    wchar_t words[256] = {};
    ::GetWindowTextW(child, words, 256);
    if (words[0] != L'\0') *reinterpret_cast<std::wstring*>(text) = words;
  }
  return TRUE;
}

// Reads the box the thread shows, then presses its OK button.
void CALLBACK readAndClose(HWND, UINT, UINT_PTR timer, DWORD) {
  // The timer can fire before the box appears; the callback then returns and tries again on the
  // next 100 ms tick.
  HWND box = test::shownDialog(nullptr);
  if (box == nullptr) return;
  ::KillTimer(nullptr, timer);
  wchar_t words[256] = {};
  ::GetWindowTextW(box, words, 256);
  t_seen.title = words;
  ::GetDlgItemTextW(box, IDOK, words, 256);
  t_seen.ok = words;
  ::EnumChildWindows(box, findStatic, reinterpret_cast<LPARAM>(&t_seen.text));
  ::PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST(Win32PrompterBoxTest, ShowsTheCoresWordsWithTheModulesOkButton) {
  for (const ModuleLanguage& language : {kModuleLanguages[0], kModuleLanguages[3]}) {
    SCOPED_TRACE(language.code);
    const std::optional<ResourceModule> module =
        ResourceModule::load(test::moduleFolder() + L"\\" + moduleFileName(language), language);
    ASSERT_TRUE(module);
    Win32Prompter prompter(*module);
    t_seen = SeenBox();
    // Set before message(), because that call blocks until the box is closed.
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 100, readAndClose);
    ASSERT_NE(timer, 0u);
    // The text is given in Windows-1252. The byte \xE4 must come out as ä on screen.
    prompter.message(MessageKind::Error,
                     "Der Abdruck 26  ist besch\xE4"
                     "digt!",
                     "Fehler");
    ::KillTimer(nullptr, timer);
    EXPECT_EQ(t_seen.title, L"Fehler");
    EXPECT_EQ(t_seen.text, L"Der Abdruck 26  ist besch\u00E4digt!");
    // The box's OK button must carry the module's caption for the about dialog's OK control, in
    // each of the two languages.
    EXPECT_EQ(t_seen.ok, module->caption(kCapAboutOk.dialog, kCapAboutOk.control));
    EXPECT_FALSE(t_seen.ok.empty());
  }
}

}  // namespace
}  // namespace k36::winui
