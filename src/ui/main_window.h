// The program's one window: the composer of the current imprint, its menu,
// its commands, and its opening and closing sequences.
#pragma once

#include <QDialog>
#include <QEvent>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <memory>
#include <string>

#include "composer/composer_front_door.h"
#include "device/port_discovery.h"
#include "language/language_module.h"
#include "platform/user_folders.h"
#include "session/session.h"
#include "shared/control_ids.h"
#include "shared/prompter.h"
#include "ui/clock_dialog.h"
#include "ui/date_dialog.h"
#include "ui/numbering_dialog.h"
#include "ui/settings_v24_dialog.h"
#include "ui/transfer_dialog.h"

class QAction;
class QKeyEvent;

namespace k36::ui {

class ComposerGrid;
class TextBoxFilter;

// Where the window keeps its files and looks for the serial ports. The
// program's start looks them up once; tests hand in folders of their own.
struct WindowPlaces {
  platform::UserFolders& folders;  // the working copy's and the settings'; outlives the window
  std::string lockFolder;          // the single-instance guard's
  PortRoots portRoots;
};

// The window's commands, one action each. The menu entries are these
// actions; the buttons and keys trigger them, and their enabled state is the
// command's own.
struct WindowActions {
  QAction* undo = nullptr;  // on while the current imprint has an edit to take back
  QAction* redo = nullptr;  // on while it has an undone edit to bring again
  QAction* open = nullptr;
  QAction* saveAs = nullptr;
  QAction* transfer = nullptr;  // stores a changed imprint first
  QAction* externalTransfer = nullptr;
  QAction* exit = nullptr;
  QAction* portSettings = nullptr;
  QAction* help = nullptr;        // the help's start page
  QAction* windowHelp = nullptr;  // the page about the window
  QAction* info = nullptr;
  QAction* previous = nullptr;  // on while there is an imprint before the current one
  QAction* next = nullptr;      // on while there is one after it
};

// Owns for the whole run the session (the imprint set, its working copy, the
// settings), the composer's front door and the property, port and transfer
// dialogs. The composer's rules live behind the front door; the window
// hit-tests the pointer, turns its events into the front door's and mirrors
// the records it gets back.
class CMyK36VodexDlg : public QDialog {
  Q_OBJECT

 public:
  // Messages and file dialogs are shown as Qt boxes.
  CMyK36VodexDlg(const LanguageModule& module, const WindowPlaces& places,
                 QWidget* parent = nullptr);
  // Messages and file dialogs go to the prompter, which must outlive the window.
  CMyK36VodexDlg(const LanguageModule& module, const WindowPlaces& places, Prompter& prompter,
                 QWidget* parent = nullptr);
  ~CMyK36VodexDlg() override;

  const LanguageModule& module() const { return m_module; }

  // The opening sequence: the session's opening, the palette's text in its
  // box, the first rebuild shown and the minute timer. False when
  // the window must end at once; the user has been told why, and nothing is
  // stored or written on the way out.
  bool openWindow();
  // Open on a file named outside the window (the command line, a file
  // manager): the Open command's checks and messages without its dialog.
  void openImprintsFrom(const QString& path);

  const ImprintSet& imprintSet() const { return m_session.set(); }
  const Palette& palette() const { return m_session.palette(); }
  ComposerGrid& grid() const { return *m_grid; }
  const WindowActions& actions() const { return m_actions; }

 protected:
  // The keyboard and the mouse wheel of every control in the window.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The cancel handler, which "&Beenden", the exit button and the close box reach.
  void reject() override;

 private:
  CMyK36VodexDlg(const LanguageModule& module, const WindowPlaces& places, Prompter* prompter,
                 QWidget* parent);

  // main_window.cpp
  void showImprint();
  PaletteValues paletteValues() const;
  void minuteTick();

  // window_startup.cpp
  void closeAtOnce();

  // window_actions.cpp
  void createActions();
  void buildMenu();
  void connectButtons();
  void showNavigation(NavigationState state);

  // main_commands.cpp
  void navigate(Direction direction);
  void openImprints();
  void saveImprintsAs();
  void contextMenu(QPoint point, QPoint globalPoint);
  void popMenu(const MenuEntry& entry, QPoint globalPoint);
  void doubleClicked(QPoint point);
  void runPropertyDialog(const DialogRequest& request);

  // device_commands.cpp
  void transferWorkingCopy();
  void transferExternalImprints();
  void choosePort();
  void showDeviceInfo();

  // window_keys.cpp
  void navigateBy(int steps);
  void pressNavigation(int control, QAction* action);

  // keyboard_wiring.cpp
  bool keyPressed(const QObject* watched, const QKeyEvent& event);
  void interruptKeyCarry(QEvent::Type type);
  bool keepsShortcut(QEvent& event);

  // drag_wiring.cpp
  void leftPressed(QPoint point);
  void pointerMoved(QPoint point);
  void leftReleased(QPoint point);
  void holdPointer(bool hold);
  void showCursor(int cursor);

  // undo_wiring.cpp
  void takeBack(bool undo);
  bool isUndoKey(const QKeyEvent& event) const;

  // composer_mirror.cpp
  void mirror(const ComposerUpdate& update);

  const LanguageModule& m_module;
  std::unique_ptr<Prompter> m_ownPrompter;
  Prompter& m_prompter;
  Session m_session;
  ImprintSet& m_set;  // the session's, which the composer's rules work on
  ComposerFrontDoor m_composer;
  CClockDlg m_clockDlg;
  CDateDlg m_dateDlg;
  CNumDlg m_numDlg;
  PortRoots m_portRoots;
  CSettingsV24 m_portDlg;
  CTransfer m_transferDlg;
  QTimer m_timer;
  WindowActions m_actions;
  ComposerGrid* m_grid = nullptr;
  TextBoxFilter* m_textBox = nullptr;
  int m_cursorShown = kCursorNone;
  bool m_holdingPointer = false;
  QPoint m_lastPoint;
  QRect m_outline;
};

}  // namespace k36::ui
