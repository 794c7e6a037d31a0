// The allowed-characters dialog: what a text element may hold. It changes nothing.
#pragma once

#include <QDialog>
#include <QString>

#include "language/language_module.h"

namespace k36::ui {

// Dialog 203, made for one opening. The module must outlive the dialog.
class CTextDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CTextDlg(const LanguageModule& module, QWidget* parent = nullptr);

  void setTitle(const QString& title) { m_title = title; }
  int runModal();

 private:
  QString m_title;
};

}  // namespace k36::ui
