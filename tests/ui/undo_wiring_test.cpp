// Undo and Redo in the window, by their keys and their menu entries, with
// the entries enabled only when there is something to take back.
#include <gtest/gtest.h>

#include <QAction>

#include "support/imprint_files.h"
#include "window_fixture.h"

namespace k36::test {
namespace {

// The value shows() expects for a slot holding a time element; the stored line "#3#156#" checked
// later carries the same number.
constexpr int kTime = 156;
// The value shows() expects for a slot that has been emptied again by an undo.
constexpr int kEmpty = 240;

class UndoWiringTest : public WindowFixture {
 protected:
  // Opening the window and making it active lets the key clicks reach the window's shortcuts.
  void SetUp() override {
    ASSERT_TRUE(open());
    activate(window());
  }

  // Whether Undo and Redo are enabled, as "UR", "U-", "-R" or "--".
  std::string entries() {
    return std::string(window().actions().undo->isEnabled() ? "U" : "-") +
           (window().actions().redo->isEnabled() ? "R" : "-");
  }
  // Typed where the keys of the window arrive: the text box has the focus.
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    // Keys are sent with Ctrl by default, so Z and Y act as Undo and Redo rather than being typed.
    QTest::keyClick(grid().textBox(), key, modifiers);
  }
  std::string lineA() { return set().encodeLine(Line::A); }
  void next() { QTest::mouseClick(grid().button(kCtlNext), Qt::LeftButton); }
  void previous() { QTest::mouseClick(grid().button(kCtlPrevious), Qt::LeftButton); }
};

TEST_F(UndoWiringTest, BothAreOffBeforeTheWindowOpens) {
  // Built without open(), so the test sees the state of the actions before any imprint is loaded.
  const ui::CMyK36VodexDlg unopened(module(), places(), m_prompter);
  EXPECT_FALSE(unopened.actions().undo->isEnabled());
  EXPECT_FALSE(unopened.actions().redo->isEnabled());
}

TEST_F(UndoWiringTest, KeysTakeDropsBackAndBringThemAgain) {
  EXPECT_EQ(window().actions().undo->text(), QStringLiteral("&R\u00FCckg\u00E4ngig"));
  EXPECT_EQ(window().actions().redo->text(), QStringLiteral("&Wiederherstellen"));
  EXPECT_EQ(entries(), "--");
  typeText(QStringLiteral("ab"));
  // Each drag is a separate undo step, so two steps are taken back below.
  drag(kCtlTextSource, slotControl(Line::A, 1));
  const std::string textOnly = lineA();
  const QString textPreview = labelText(kCtlPreviewA);
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  const std::string both = lineA();
  const QString bothPreview = labelText(kCtlPreviewA);
  EXPECT_EQ(entries(), "U-");

  key(Qt::Key_Z);
  EXPECT_EQ(lineA(), textOnly);
  EXPECT_TRUE(shows(slotControl(Line::A, 3), kEmpty));
  EXPECT_EQ(labelText(kCtlPreviewA), textPreview);
  EXPECT_EQ(entries(), "UR");
  key(Qt::Key_Z);
  EXPECT_EQ(lineA(), "");
  // After both steps are undone, line A is empty and its remaining count returns to 20.
  EXPECT_EQ(labelText(kCtlRemainingA), QStringLiteral("20"));
  EXPECT_EQ(entries(), "-R");
  key(Qt::Key_Z);  // nothing left to take back
  EXPECT_EQ(lineA(), "");

  key(Qt::Key_Y);
  EXPECT_EQ(lineA(), textOnly);
  // Ctrl+Shift+Z redoes as well as Ctrl+Y, bringing back the second drag.
  key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(lineA(), both);
  EXPECT_TRUE(shows(slotControl(Line::A, 3), kTime));
  EXPECT_EQ(labelText(kCtlPreviewA), bothPreview);
  EXPECT_EQ(entries(), "U-");
  // The keys went to the imprint, not to the text box's own typing.
  EXPECT_EQ(grid().textBox()->text(), QStringLiteral("AB"));
}

TEST_F(UndoWiringTest, MenuEntriesUndoAndRedo) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  // Menu entry (0, 0) is Undo and (0, 1) is Redo.
  clickMenuEntry(0, 0);
  EXPECT_EQ(lineA(), "");
  EXPECT_EQ(entries(), "-R");
  clickMenuEntry(0, 1);
  EXPECT_EQ(set().at({Line::A, 3}).kind, ElementKind::Time);
  EXPECT_EQ(entries(), "U-");
}

TEST_F(UndoWiringTest, NothingIsTakenBackWhileADragIsInFlight) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  press(centre(slotControl(Line::A, 3)));
  moveTo(centre(slotControl(Line::A, 5)));
  // While a slot is pressed and moved, both entries are off, and the Ctrl+Z below does nothing.
  EXPECT_EQ(entries(), "--");
  key(Qt::Key_Z);
  release(centre(slotControl(Line::A, 5)));
  EXPECT_EQ(set().at({Line::A, 5}).kind, ElementKind::Time);
  EXPECT_EQ(entries(), "U-");

  // One undo takes back the whole move from the press onward, returning the element to slot 3.
  key(Qt::Key_Z);  // the move, from the press on
  EXPECT_EQ(set().at({Line::A, 3}).kind, ElementKind::Time);
  EXPECT_TRUE(set().at({Line::A, 5}).empty());
  key(Qt::Key_Z);
  EXPECT_EQ(lineA(), "");
}

TEST_F(UndoWiringTest, EachImprintKeepsItsHistoryAndWhatAnUndoBringsBackIsStored) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  drag(slotControl(Line::A, 3), kCtlTrash);
  // The next imprint has its own history, which is empty; going back restores the first imprint's
  // history.
  next();
  EXPECT_EQ(entries(), "--");
  previous();
  EXPECT_EQ(entries(), "U-");

  key(Qt::Key_Z);
  EXPECT_EQ(set().at({Line::A, 3}).kind, ElementKind::Time);
  next();
  // Moving on after the undo stores the working copy, and the restored time element appears in
  // line A.
  EXPECT_NE(readFile(workingCopyPath()).find("[1A]#3#156#h1+h2+\":\"+m1+m2\r\n"),
            std::string::npos);
  previous();
  EXPECT_EQ(entries(), "UR");
}

TEST_F(UndoWiringTest, OpeningAnImprintFileForgetsEveryHistory) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  next();
  drag(kCtlTimeSource, slotControl(Line::B, 2));
  key(Qt::Key_Z);
  EXPECT_EQ(entries(), "-R");
  const std::string chosen = m_home.file("beispiel.pce");
  writeFile(chosen, kExampleSet);
  // Queues the answer the prompter gives to the file dialog that the open entry shows.
  m_prompter.fileAnswers.emplace_back(chosen);

  // Menu entry (0, 3) opens the queued file and clears the history of every imprint, including the
  // one left by next.
  clickMenuEntry(0, 3);
  ASSERT_EQ(set().currentImprint(), "1");
  EXPECT_EQ(entries(), "--");
  next();
  EXPECT_EQ(entries(), "--");
}

}  // namespace
}  // namespace k36::test
