// What the time and date dialogs share: preset radio buttons, the own-format
// box checked at every keystroke, and the status line with its verdict.
#pragma once

#include <QDialog>
#include <QString>

#include "composer/format_dialog_model.h"
#include "composer/typed_format.h"
#include "language/language_module.h"
#include "shared/layout.h"

class QButtonGroup;
class QLabel;
class QLineEdit;

namespace k36::ui {

// A thin mapper over FormatDialogModel, which holds every rule: the widgets
// show the model after each event and feed it what the user did. The module
// must outlive the dialog.
class FormatDialog : public QDialog {
  Q_OBJECT

 public:
  // Shown at the next opening.
  void setTitle(const QString& title) { m_title = title; }
  // Opens modally; OK keeps what was chosen, Cancel and the close box go back
  // to the format and choice of the opening.
  int runModal();

  // The format shown at the next opening.
  void setFormat(const FormatSetting& format) { m_model.setFormat(format); }
  // What the last opening chose: after Cancel, the format it opened with.
  FormatSetting format() const { return m_model.format(); }

  void reject() override;

 protected:
  struct Layout {
    FormatKind kind;
    const WindowLayout& window;
    int helpControl;  // the "&Hilfe" button
    int helpContext;
  };

  FormatDialog(const LanguageModule& module, const Layout& layout, QWidget* parent);

 private:
  void connectButtons(const Layout& layout);
  void choiceClicked(int control);
  void ownFormatEdited(const QString& text);
  void showOwnFormatBox();
  void showStatus();

  const LanguageModule& m_module;
  FormatDialogModel m_model;
  QString m_title;
  TypedFormat m_typed;
  QButtonGroup* m_choices;
  QLineEdit* m_ownFormat = nullptr;
  QLabel* m_status = nullptr;
};

}  // namespace k36::ui
