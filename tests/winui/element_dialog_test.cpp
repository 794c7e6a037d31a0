// What every element property dialog shares: its help page from the help button and
// from F1, and the way out by Escape. Needs a display.
#include "winui/element_dialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "shared/resource_ids.h"
#include "winui/dialog_driver.h"
#include "winui/format_dialog.h"
#include "winui/module_paths.h"
#include "winui/numbering_dialog.h"
#include "winui/text_dialog.h"

namespace k36::winui {
namespace {

// A dialog that notes the help contexts it was asked for instead of opening a browser.
template <class Dialog>
class NotingHelp : public Dialog {
 public:
  template <class... Arguments>
  explicit NotingHelp(Arguments&&... arguments)
      : Dialog(test::germanModule(), std::forward<Arguments>(arguments)...) {}
  std::vector<int> asked;

 private:
  void showHelp() override { asked.push_back(this->helpContext()); }
};

// Presses the help button where there is one, then F1 on the given control.
template <class Dialog>
std::vector<int> helpAskedFor(Dialog& dialog, int helpButton, int focused) {
  dialog.setTitle(L"Hilfe");
  test::DialogDriver user;
  user.when(L"Hilfe", [&](HWND window) {
    if (helpButton != 0) test::press(window, helpButton);
    test::keyboardKeys(window, focused, {VK_F1, VK_ESCAPE});
  });
  EXPECT_EQ(dialog.runModal(nullptr), IDCANCEL);
  return dialog.asked;
}

TEST(ElementDialogTest, HelpButtonAndF1OpenTheDialogsOwnPage) {
  NotingHelp<FormatDialog> time(FormatKind::Time);
  EXPECT_EQ(helpAskedFor(time, kCtlTimeHelp, kCtlPreset1),
            (std::vector<int>{kHelpTime, kHelpTime}));
  NotingHelp<FormatDialog> date(FormatKind::Date);
  EXPECT_EQ(helpAskedFor(date, kCtlDateHelp, kCtlPreset3),
            (std::vector<int>{kHelpDate, kHelpDate}));
  NotingHelp<NumberingDialog> numbering;
  EXPECT_EQ(helpAskedFor(numbering, 0, kCtlNumberingLengths), std::vector<int>{kHelpNumbering});
  NotingHelp<TextDialog> text;
  EXPECT_EQ(helpAskedFor(text, 0, kCtlOk), std::vector<int>{kHelpAllowedChars});
}

}  // namespace
}  // namespace k36::winui
