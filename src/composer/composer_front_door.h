// The composer as a front end reaches it: pointer, keys, wheel, focus and
// window events in, a record of what changed out. Every rule of composing
// lives behind this door; a window only translates its events and mirrors.
#pragma once

#include <functional>
#include <optional>

#include "composer/composer_update.h"
#include "composer/composer_view.h"
#include "composer/context_menu.h"
#include "composer/drag_controller.h"
#include "composer/key_press.h"
#include "composer/keyboard_composer.h"
#include "composer/minute_ticker.h"
#include "composer/undo_history.h"
#include "composer/wheel_notches.h"
#include "model/imprint_set.h"
#include "model/string_table.h"
#include "shared/prompter.h"

namespace k36 {

// Owns the drag controller, the keyboard composer, the context menu and the
// undo bracket over the session's imprint set and history. Every edit is one
// undo step, from before the press (or the key, or the menu's command) to
// the release (or the drop, or the dialog's close); while it is open, no
// other input starts a second one.
class ComposerFrontDoor {
 public:
  // All four must outlive the front door.
  ComposerFrontDoor(ImprintSet& set, UndoHistory& history, Prompter& prompter,
                    const StringTable& strings);

  // Everything the composer shows, as after another imprint came in.
  ComposerUpdate refresh();

  // The left button. A press on a palette source or a filled slot starts a
  // drag, which hovers with every move and ends at the release.
  ComposerUpdate pointerDown(const PointerPlace& place, const PaletteValues& palette);
  ComposerUpdate pointerMove(const PointerPlace& place);
  ComposerUpdate pointerUp(const PointerPlace& place);
  // The second press of a double-click: a palette source's dialog.
  ComposerUpdate doubleClick(const PointerPlace& place);

  // A key pressed while the control at focused has the keyboard focus.
  ComposerUpdate key(const KeyPress& key, const PointerPlace& focused,
                     const PaletteValues& palette);
  // Whether a command's shortcut may act now: not while an element is carried.
  bool shortcutAllowed() const { return !m_drag.active(); }
  // The vertical part of a wheel's turn, in the wheel's units.
  ComposerUpdate wheel(int verticalDelta);

  // A click anywhere in the window, or the window no longer the active one:
  // an element the keyboard carries goes back as with Escape.
  ComposerUpdate interrupt();
  // The window lost the pointer it held to another window, or is no longer
  // the active one: an element in flight ends its way as at a system key.
  ComposerUpdate focusLost();
  // The window is about to close: any element in flight goes back first, so
  // it is stored where it was.
  ComposerUpdate windowClosing();

  // The context menu for the place, and how it closed: the chosen command,
  // or none.
  ComposerUpdate contextMenu(const PointerPlace& place);
  ComposerUpdate menuClosed(std::optional<int> command);
  // The property dialog an update asked for has closed.
  ComposerUpdate dialogClosed();

  ComposerUpdate undo();
  ComposerUpdate redo();
  // The local time's minute, every time the window's timer asks.
  ComposerUpdate minuteTick(int minute);

 private:
  // composer_front_door.cpp
  void endDrag(const ReleaseResult& result, ComposerUpdate& update);
  void openMenu(const PointerPlace& place, ComposerUpdate& update);
  // Runs the command as one edit.
  void edit(const std::function<CommandAction()>& command, ComposerUpdate& update);
  void perform(const CommandAction& action, ComposerUpdate& update);
  ComposerUpdate takeBack(bool undo);
  // The counters and preview lines as they stand now.
  void showLines(ComposerUpdate& update) const;
  // composer_front_door_keys.cpp
  void endCarry(ComposerUpdate& update);
  void composeKey(const KeyPress& key, const PointerPlace& focused, const PaletteValues& palette,
                  ComposerUpdate& update);
  void showKeyOutcome(const KeyOutcome& outcome, ComposerUpdate& update);
  void windowKey(const KeyPress& key, ComposerUpdate& update) const;
  // How many of steps through the imprints (negative: back) there is room for.
  int reachable(int steps) const;
  // Fills in what changed since the last update and remembers it as shown.
  ComposerUpdate finish(ComposerUpdate update, bool whole = false);

  ImprintSet& m_set;
  UndoHistory& m_history;
  const StringTable& m_strings;
  DragController m_drag;
  ContextMenuModel m_menu;
  KeyboardComposer m_keys;
  MinuteTicker m_ticker;
  WheelNotches m_wheel;
  ComposerView m_shown;
  bool m_pointerDrag = false;
  // The last place the pointer was reported at during a drag: a system key
  // or the closing ends the drag over the trash when it is there.
  PointerPlace m_pointer;
  // The command whose dialog is open, its edit still bracketed.
  std::optional<CommandAction> m_dialog;
};

}  // namespace k36
