// The frame that shows which palette source or slot has the keyboard focus.
#pragma once

#include <QWidget>

namespace k36::ui {

// Drawn around the focused control, above its neighbours; the mouse passes
// through it, so the hit test still finds the control below.
class FocusMark : public QWidget {
 public:
  explicit FocusMark(QWidget* parent);

  // Frames the control, or hides when there is none.
  void mark(const QWidget* control);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace k36::ui
