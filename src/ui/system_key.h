// The keys that reach a window's system menu and menu bar: they end a drag,
// whether the pointer or the keyboard carries the element.
#pragma once

#include <QKeyEvent>

namespace k36::ui {

inline bool isSystemKey(const QKeyEvent& event) {
  return event.key() == Qt::Key_Alt || event.key() == Qt::Key_F10 ||
         event.modifiers().testFlag(Qt::AltModifier);
}

}  // namespace k36::ui
