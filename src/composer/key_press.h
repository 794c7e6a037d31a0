// A key as the composer's front door receives it: a plain key code with its
// modifiers, whichever toolkit or window procedure saw it.
#pragma once

#include "composer/keyboard_composer.h"

namespace k36 {

// The keys the composer and its window act on; every other key is Other.
enum class KeyCode {
  Space,
  Left,
  Right,
  Up,
  Down,
  Enter,
  Escape,
  Delete,
  Alt,
  F1,
  F10,
  Menu,
  Other
};

struct KeyPress {
  KeyCode code = KeyCode::Other;
  bool shift = false;
  bool control = false;  // Ctrl, or the system's own command modifier
  bool alt = false;
  bool autoRepeat = false;  // sent again while the key is held down

  bool operator==(const KeyPress& other) const {
    return code == other.code && shift == other.shift && control == other.control &&
           alt == other.alt && autoRepeat == other.autoRepeat;
  }
};

// The keys that reach a window's system menu and menu bar: they end a drag,
// whether the pointer or the keyboard carries the element.
bool isSystemKey(const KeyPress& key);

// The menu key, or Shift+F10: the focused control's context menu.
bool opensContextMenu(const KeyPress& key);

// What the key means to the keyboard composer.
ComposeKey composeKeyOf(const KeyPress& key);

}  // namespace k36
