// What a key means to the composer.
#include "composer/key_press.h"

namespace k36 {
namespace {

bool isArrow(KeyCode code) {
  return code == KeyCode::Left || code == KeyCode::Right || code == KeyCode::Up ||
         code == KeyCode::Down;
}

}  // namespace

bool isSystemKey(const KeyPress& key) {
  return key.code == KeyCode::Alt || key.code == KeyCode::F10 || key.alt;
}

bool opensContextMenu(const KeyPress& key) {
  const bool shiftOnly = key.shift && !key.control && !key.alt;
  return key.code == KeyCode::Menu || (key.code == KeyCode::F10 && shiftOnly);
}

ComposeKey composeKeyOf(const KeyPress& key) {
  // A system key ends a carried element's way as it ends a pointer drag.
  if (isSystemKey(key)) return ComposeKey::Escape;
  if (key.control) return ComposeKey::Other;
  // A key held down repeats; only the arrows may, or a Space held a moment too
  // long would pick an element up and put it straight down again.
  if (key.autoRepeat && !isArrow(key.code)) return ComposeKey::Other;
  switch (key.code) {
    case KeyCode::Space:
      return ComposeKey::Space;
    case KeyCode::Left:
      return ComposeKey::Left;
    case KeyCode::Right:
      return ComposeKey::Right;
    case KeyCode::Up:
      return ComposeKey::Up;
    case KeyCode::Down:
      return ComposeKey::Down;
    case KeyCode::Enter:
      return ComposeKey::Enter;
    case KeyCode::Escape:
      return ComposeKey::Escape;
    case KeyCode::Delete:
      return ComposeKey::Delete;
    default:
      return ComposeKey::Other;
  }
}

}  // namespace k36
