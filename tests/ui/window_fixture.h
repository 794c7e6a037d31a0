// A main window on the German module, its files in a private home folder,
// with a recording prompter and helpers that drive it with real mouse events.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "language/language_module.h"
#include "support/fixed_folders.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"
#include "ui/composer_grid.h"
#include "ui/main_window.h"

namespace k36::test {

// The language modules built beside the program.
inline QString moduleFolder() {
  return QStringLiteral(K36_MODULE_DIR);
}

// Points every folder the program looks up in the environment (the help
// cache, and data, settings and lock for the application object) into one
// temporary home, so no test touches the real one.
inline void useHome(const TempDir& home) {
  qputenv("HOME", QByteArray::fromStdString(home.path()));
  for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
    qputenv(name, QByteArray::fromStdString(home.file(name)));
}

// Makes a shown window the active one, as the user's click would, so its
// shortcuts (F1, Ctrl+Z) take effect.
inline void activate(QWidget& window) {
  QApplication::setActiveWindow(&window);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The control numbers of slots, counted from the first of a line.
inline int slotControl(Line line, int position) {
  return (line == Line::A ? kCtlFirstSlotA : kCtlFirstSlotB) + position - 1;
}

class WindowFixture : public ::testing::Test {
 protected:
  WindowFixture() {
    useHome(m_home);
    std::filesystem::create_directories(m_home.file("XDG_RUNTIME_DIR"));
  }

  std::string workingCopyPath() const {
    return m_home.file("XDG_DATA_HOME") + "/Kalvor/Marquetto K36/lines.pce";
  }
  std::string settingsPath() const {
    return m_home.file("XDG_CONFIG_HOME") + "/KALVOR/K36 Vodex easy/1.10.conf";
  }
  std::string lockPath() const {
    return m_home.file("XDG_RUNTIME_DIR") + "/Marquetto K36 Vodex.lock";
  }

  // A new window run through its opening sequence; false when it ended there.
  bool open() {
    m_window = std::make_unique<ui::CMyK36VodexDlg>(module(), places(), m_prompter);
    if (!m_window->openWindow()) return false;
    m_window->show();
    return true;
  }

  // The folders of the home, the ports where m_portRoots says.
  ui::WindowPlaces places() { return {m_folders, m_home.file("XDG_RUNTIME_DIR"), m_portRoots}; }

  const LanguageModule& module() const { return *m_module; }
  ui::CMyK36VodexDlg& window() { return *m_window; }
  ui::ComposerGrid& grid() { return m_window->grid(); }
  const ImprintSet& set() { return m_window->imprintSet(); }

  QPoint centre(int control) { return grid().control(control)->geometry().center(); }
  QString labelText(int control) { return qobject_cast<QLabel*>(grid().control(control))->text(); }
  // Whether a picture control shows the module's icon of that number.
  bool shows(int control, int icon) {
    const QPixmap shown = qobject_cast<QLabel*>(grid().control(control))->pixmap();
    return shown.cacheKey() == module().pixmap(icon, 30).cacheKey();
  }

  void press(QPoint point) { QTest::mousePress(&grid(), Qt::LeftButton, Qt::NoModifier, point); }
  void moveTo(QPoint point) { QTest::mouseMove(&grid(), point); }
  void release(QPoint point) {
    QTest::mouseRelease(&grid(), Qt::LeftButton, Qt::NoModifier, point);
  }
  // Press on one control, move over the way, release on another.
  void drag(int fromControl, int toControl) {
    const QPoint to = centre(toControl);
    press(centre(fromControl));
    moveTo((centre(fromControl) + to) / 2);
    moveTo(to);
    release(to);
  }
  // Turns the wheel over the preview: positive away from the user.
  void wheel(int delta) {
    const QPoint point = centre(kCtlPreviewA);
    QWheelEvent event(point, grid().mapToGlobal(point), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid().control(kCtlPreviewA), &event);
  }
  void typeText(const QString& text) { QTest::keyClicks(grid().textBox(), text); }
  // Clicks a menu of the menu bar open, then one of its entries.
  void clickMenuEntry(int menu, int entry) {
    auto* bar = window().findChild<QMenuBar*>();
    QAction* title = bar->actions().at(menu);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(title).center());
    QMenu* popup = title->menu();
    ASSERT_TRUE(popup->isVisible());
    const QRect item = popup->actionGeometry(popup->actions().at(entry));
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, item.center());
  }

  TempDir m_home;
  FixedFolders m_folders{m_home.file("XDG_DATA_HOME"), m_home.file("XDG_CONFIG_HOME")};
  PortRoots m_portRoots;
  // German: the first module the folder offers. Pictures must go before the
  // application object, so the module lives no longer than the test.
  std::optional<LanguageModule> m_module = LanguageModule::loadFirst(moduleFolder());
  RecordingPrompter m_prompter;
  std::unique_ptr<ui::CMyK36VodexDlg> m_window;
};

}  // namespace k36::test
