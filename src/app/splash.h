// The splash window shown for two seconds while the program starts.
#pragma once

#include <QDialog>

#include "language/language_module.h"

namespace k36 {

// A caption-less window, centred, 500 x 74 dialog units, showing the
// module's splash bitmap in its real size. It closes itself after 2 s.
class CKalvorLogo : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kShowMilliseconds = 2000;

  explicit CKalvorLogo(const LanguageModule& module, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace k36
