// The numbering dialog: how many digits of the running number an element prints.
#pragma once

#include <QDialog>
#include <QString>

#include "language/language_module.h"
#include "model/numbering_format.h"

class QComboBox;

namespace k36::ui {

// Dialog 233: a list of the lengths 1 to 8. A length takes effect the moment
// it is selected, and Cancel does not take it back. The module must outlive
// the dialog.
class CNumDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CNumDlg(const LanguageModule& module, QWidget* parent = nullptr);

  void setTitle(const QString& title) { m_title = title; }
  int runModal();

  // The format shown at the next opening.
  void setFormat(const NumberingFormat& format) { m_format = format; }
  // The format with the length last selected, whether the dialog ended with OK or Cancel.
  const NumberingFormat& format() const { return m_format; }

 private:
  NumberingFormat m_format;
  QString m_title;
  QComboBox* m_lengths = nullptr;
};

}  // namespace k36::ui
