// Which dialog a request opens, and what it hands back to the palette.
#include "winui/property_dialogs.h"

#include <string>
#include <utility>

#include "winui/format_dialog.h"
#include "winui/numbering_dialog.h"
#include "winui/text_dialog.h"

namespace k36::winui {
namespace {

// The dialog shows the palette's format and hands back the one to keep.
FormatSetting runFormatDialog(HWND owner, const ResourceModule& module, FormatKind kind,
                              std::wstring title, const FormatSetting& format) {
  // The dialog lives for this one opening; the palette's format goes in before it runs.
  FormatDialog dialog(module, kind);
  dialog.setTitle(std::move(title));
  dialog.setFormat(format);
  dialog.runModal(owner);
  // Whatever format the dialog holds when it ends is what the palette keeps.
  return dialog.format();
}

}  // namespace

void runPropertyDialog(HWND owner, const ResourceModule& module, const DialogRequest& request,
                       Palette& palette) {
  // The title is fetched once for every kind of dialog and is empty when the module lacks that
  // text.
  std::wstring title = module.text(request.titleId);
  switch (request.dialog) {
    case PropertyDialog::Text: {
      // Only the title goes in, and nothing is read back.
      TextDialog dialog(module);
      dialog.setTitle(std::move(title));
      dialog.runModal(owner);
      break;
    }
    case PropertyDialog::Time:
      palette.timeFormat =
          runFormatDialog(owner, module, FormatKind::Time, std::move(title), palette.timeFormat);
      break;
    case PropertyDialog::Date:
      palette.dateFormat =
          runFormatDialog(owner, module, FormatKind::Date, std::move(title), palette.dateFormat);
      break;
    case PropertyDialog::Numbering: {
      NumberingDialog dialog(module);
      dialog.setTitle(std::move(title));
      dialog.setFormat(palette.numbering);
      dialog.runModal(owner);
      // Copied back whatever way the dialog ended, so a length selected before Cancel stays in the
      // palette.
      palette.numbering = dialog.format();
      break;
    }
    case PropertyDialog::None:
      break;
  }
}

}  // namespace k36::winui
