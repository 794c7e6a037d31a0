// The window's commands as actions: the menu entries are the actions, and
// buttons, keys and the wheel trigger the same ones.
#include <gtest/gtest.h>

#include <QAction>
#include <QSignalSpy>
#include <functional>

#include "window_fixture.h"

namespace k36::test {
namespace {

// Tests that each window command is one QAction, listed in the menus and fired by buttons, keys
// and the wheel. SetUp opens a window through the fixture, and every test fails there if the
// opening sequence ends it. The helpers read a menu's entries by index and send real clicks to
// grid buttons and key presses to the text box. One test detaches the command behind each action,
// so only the triggered signals are counted. The last checks that the navigation actions and their
// buttons follow the current imprint.
class WindowActionsTest : public WindowFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(open()); }

  const ui::WindowActions& actions() { return window().actions(); }

  QList<QAction*> menuEntries(int menu) {
    // The menu bar's top-level actions are indexed from 0; the first test expects seven entries in
    // menu 0, with a separator third.
    return window().findChild<QMenuBar*>()->actions().at(menu)->menu()->actions();
  }

  // The action's signal still fires; the command behind it no longer runs.
  void detachCommand(QAction* action) { QObject::disconnect(action, nullptr, &window(), nullptr); }

  void click(int button) { QTest::mouseClick(grid().button(button), Qt::LeftButton); }
  void key(Qt::Key key) { QTest::keyClick(grid().textBox(), key); }
};

TEST_F(WindowActionsTest, MenuEntriesAreTheActions) {
  QList<QAction*> imprints = menuEntries(0);
  ASSERT_EQ(imprints.size(), 7);
  // Taking out the separator leaves six entries, which must equal the actions in menu order.
  EXPECT_TRUE(imprints.takeAt(2)->isSeparator());
  EXPECT_EQ(imprints, (QList<QAction*>{actions().undo, actions().redo, actions().open,
                                       actions().saveAs, actions().transfer, actions().exit}));
  EXPECT_EQ(menuEntries(1), QList<QAction*>{actions().portSettings});
  EXPECT_EQ(menuEntries(2), (QList<QAction*>{actions().help, actions().info}));
  EXPECT_EQ(actions().exit->text(), QStringLiteral("&Beenden"));
}

TEST_F(WindowActionsTest, ButtonsKeysAndTheWheelTriggerTheActions) {
  // Moving from imprint "1" to "2" opens both previous and next, so every navigation input can
  // fire.
  key(Qt::Key_Down);  // imprint 27: both ways open
  ASSERT_EQ(set().currentImprint(), "2");
  struct Case {
    const char* what;
    QAction* action;
    std::function<void()> input;
  };
  const Case cases[] = {
      {"transfer button", actions().transfer, [&] { click(kCtlTransfer); }},
      {"external button", actions().externalTransfer, [&] { click(kCtlExternalTransfer); }},
      {"exit button", actions().exit, [&] { click(kCtlExit); }},
      {"previous button", actions().previous, [&] { click(kCtlPrevious); }},
      {"next button", actions().next, [&] { click(kCtlNext); }},
      {"up key", actions().previous, [&] { key(Qt::Key_Up); }},
      {"down key", actions().next, [&] { key(Qt::Key_Down); }},
      {"wheel away", actions().previous, [&] { wheel(120); }},
      {"wheel towards", actions().next, [&] { wheel(-120); }},
      {"F1", actions().windowHelp, [&] { key(Qt::Key_F1); }},
  };
  for (const Case& c : cases) detachCommand(c.action);
  for (const Case& c : cases) {
    QSignalSpy triggered(c.action, &QAction::triggered);
    c.input();
    // Each input must fire its action exactly once, not zero or twice.
    EXPECT_EQ(triggered.size(), 1) << c.what;
  }
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(set().currentImprint(), "2") << "no command ran";
}

TEST_F(WindowActionsTest, NavigationActionsFollowTheImprintAndKeysPressTheirButton) {
  const auto expectState = [&](bool previous, bool next) {
    EXPECT_EQ(actions().previous->isEnabled(), previous);
    EXPECT_EQ(actions().next->isEnabled(), next);
    EXPECT_EQ(grid().button(kCtlPrevious)->isEnabled(), previous);
    EXPECT_EQ(grid().button(kCtlNext)->isEnabled(), next);
  };
  // At imprint "1" there is no previous imprint.
  expectState(false, true);
  key(Qt::Key_Down);
  EXPECT_TRUE(grid().button(kCtlNext)->isDown());
  // The down key shows the next button pressed, and it must spring back within 5000 ms.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !grid().button(kCtlNext)->isDown(); }, 5000));
  expectState(true, true);
  actions().next->trigger();
  actions().next->trigger();
  // Two triggers from "2" reach "4", after which next is off.
  EXPECT_EQ(set().currentImprint(), "4");
  expectState(true, false);

  // An action that is off does nothing, from its button or its key.
  QSignalSpy triggered(actions().next, &QAction::triggered);
  click(kCtlNext);
  key(Qt::Key_Down);
  // A disabled action fires neither from its button nor from its key.
  EXPECT_EQ(triggered.size(), 0);
  EXPECT_FALSE(grid().button(kCtlNext)->isDown());
  EXPECT_EQ(set().currentImprint(), "4");
}

}  // namespace
}  // namespace k36::test
