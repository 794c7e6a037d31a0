// What the time and date dialogs share: preset radio buttons, the own-format
// box checked at every keystroke, and the status line with its verdict.
#pragma once

#include <windows.h>

#include "composer/format_dialog_model.h"
#include "composer/typed_format.h"
#include "winui/element_dialog.h"

namespace k36::winui {

// A thin mapper over FormatDialogModel, which holds every rule: the controls
// show the model after each event and feed it what the user did. Cancel and
// the close box go back to the format and choice of the opening.
class FormatDialog : public ElementDialog {
 public:
  // Dialog 189 for the time, 195 for the date, each with its help page.
  FormatDialog(const ResourceModule& module, FormatKind kind);

  // The format shown at the next opening.
  void setFormat(const FormatSetting& format) { m_model.setFormat(format); }
  // What the last opening chose: after Cancel, the format it opened with.
  FormatSetting format() const { return m_model.format(); }

 private:
  void onInit() override;
  void onCommand(int control, int notification) override;
  void onCancel() override { m_model.cancel(); }
  HBRUSH staticColours(HWND control, HDC dc) override;

  void choiceClicked(int control);
  void ownFormatEdited();
  void showChoices();
  void showOwnFormatBox();
  void showStatus();

  FormatDialogModel m_model;
  TypedFormat m_typed;
  bool m_filling = false;  // the box is being filled from the model, not typed into
};

}  // namespace k36::winui
