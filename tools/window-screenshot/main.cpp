// Composes the example imprint in the main window the way a user would, with
// the mouse and the keyboard, and saves a picture of the window:
//   k36-window-screenshot [--keyboard] OUT.png [MODULE_FOLDER]
// With --keyboard the imprint is composed with keys alone, and the picture
// shows the keyboard focus on the slot that took the last element.
// Imprint 26: "MUSTER" at position 1 and the time at 8 of line A, date 1 at 1
// and the numbering at 2 of line B. The program's files go to a temporary
// home folder, so the user's own working copy and settings stay untouched.
// The language is the first module of MODULE_FOLDER (default: the modules
// built beside the program, so German).
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstring>

#include "language/language_module.h"
#include "platform/single_instance.h"
#include "platform/user_folders.h"
#include "storage/file_locations.h"
#include "storage/save_load.h"
#include "storage/settings_file.h"
#include "ui/composer_grid.h"
#include "ui/main_window.h"

namespace {

using k36::ui::ComposerGrid;

QPoint centreOf(const ComposerGrid& grid, int control) {
  return grid.control(control)->geometry().center();
}

void drag(ComposerGrid& grid, int fromControl, int toControl) {
  const QPoint from = centreOf(grid, fromControl);
  const QPoint to = centreOf(grid, toControl);
  QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(&grid, (from + to) / 2);
  QTest::mouseMove(&grid, to);
  QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, to);
}

void typeOnFocus(std::initializer_list<Qt::Key> keys) {
  for (Qt::Key key : keys) QTest::keyClick(QApplication::focusWidget(), key);
}

// Tab from the text box reaches the palette sources in order; an element
// starts at the first free slot and the arrows move it from there.
void composeWithKeys(ComposerGrid& grid) {
  const auto fromTextBox = [&grid](int tabs) {
    grid.textBox()->setFocus();
    for (int k = 0; k < tabs; ++k) typeOnFocus({Qt::Key_Tab});
  };
  fromTextBox(1);
  typeOnFocus({Qt::Key_Space, Qt::Key_Return});
  fromTextBox(2);
  typeOnFocus({Qt::Key_Space, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
               Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});
  fromTextBox(3);
  typeOnFocus({Qt::Key_Space, Qt::Key_Down, Qt::Key_Left, Qt::Key_Return});
  fromTextBox(5);
  typeOnFocus({Qt::Key_Space, Qt::Key_Down, Qt::Key_Return});
}

void composeWithTheMouse(ComposerGrid& grid) {
  drag(grid, k36::kCtlTextSource, k36::kCtlFirstSlotA);
  drag(grid, k36::kCtlTimeSource, k36::kCtlFirstSlotA + 7);
  drag(grid, k36::kCtlDate1Source, k36::kCtlFirstSlotB);
  drag(grid, k36::kCtlNumberingSource, k36::kCtlFirstSlotB + 1);
  grid.textBox()->clearFocus();
}

void useTemporaryHome(const QString& home) {
  qputenv("HOME", home.toLocal8Bit());
  for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
    qputenv(name, (home + QLatin1Char('/') + QLatin1String(name)).toLocal8Bit());
}

// The example's date has a two-digit year: the settings of an earlier run in
// which the user chose that format, beside the working copy they refer to.
void rememberEarlierRun() {
  k36::platform::SystemUserFolders folders;
  const std::string workingCopy = k36::locateWorkingCopy(folders);
  k36::SaveLoad::createFolders(workingCopy);
  k36::SaveLoad().resetWorkingCopy(workingCopy);
  k36::SettingsFile settings(k36::settingsFilePath(folders));
  settings.writeSettings({{k36::kSettingLine, "1"},
                          {k36::kSettingNumber, "NNNNNN"},
                          {k36::kSettingNumberFormat, "n3+n4+n5+n6+n7+n8"},
                          {k36::kSettingText, ""},
                          {k36::kSettingExportPath, ""},
                          {k36::kSettingClockFormat, "h1+h2+\":\"+m1+m2"},
                          {k36::kSettingDateFormat, "d1+d2+\".\"+mo1+mo2+\".\"+y3+y4"}});
}

}  // namespace

int main(int argc, char** argv) {
  const bool withKeys = argc > 1 && std::strcmp(argv[1], "--keyboard") == 0;
  char** args = withKeys ? argv + 1 : argv;
  const int count = withKeys ? argc - 1 : argc;
  if (count != 2 && count != 3) {
    std::fprintf(stderr, "usage: k36-window-screenshot [--keyboard] OUT.png [MODULE_FOLDER]\n");
    return 2;
  }
  QTemporaryDir home;
  if (!home.isValid()) return 1;
  useTemporaryHome(home.path());
  rememberEarlierRun();
  QApplication app(argc, argv);
  const QString folder =
      count == 3 ? QString::fromLocal8Bit(args[2]) : QStringLiteral(K36_MODULE_DIR);
  const std::optional<k36::LanguageModule> module = k36::LanguageModule::loadFirst(folder);
  if (!module) {
    std::fprintf(stderr, "k36-window-screenshot: no language module in %s\n",
                 folder.toLocal8Bit().constData());
    return 1;
  }
  k36::platform::SystemUserFolders folders;
  const k36::ui::WindowPlaces places{folders, k36::platform::runtimeFolder(), k36::PortRoots()};
  k36::ui::CMyK36VodexDlg window(*module, places);
  if (!window.openWindow()) return 1;
  window.show();
  ComposerGrid& grid = window.grid();
  QTest::keyClicks(grid.textBox(), QStringLiteral("muster"));
  if (withKeys) {
    // Only the active window has a focus to follow.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return 1;
    composeWithKeys(grid);
  } else {
    composeWithTheMouse(grid);
  }
  if (!window.grab().save(QString::fromLocal8Bit(args[1]))) {
    std::fprintf(stderr, "k36-window-screenshot: cannot write %s\n", args[1]);
    return 1;
  }
  return 0;
}
