// The dotted outline that follows the pointer while an element is dragged.
#pragma once

#include <QWidget>

namespace k36::ui {

// Draws its own border only; the mouse passes through it to what lies below.
class FocusOutline : public QWidget {
 public:
  explicit FocusOutline(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace k36::ui
