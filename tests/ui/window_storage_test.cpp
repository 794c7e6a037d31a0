// The window when the files let it down: a file with a damaged imprint
// opened, a damaged imprint met on the way, a store that fails on a move or
// at exit. Driven by clicks and keys on the real controls and menus.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QGroupBox>

#include "window_fixture.h"

namespace k36::test {
namespace {

const std::string kHeader = "KALVOR Marquetto K36:\r\n";
// Section 1 holds imprint 26, shown in the caption as "Abdruck  26"; sections 3 and 4 below are
// imprints 28 and 29.
const std::string kSound26 = "[1A]#1#162#\"SECHS\"\r\n[1B]\r\n";
const std::string kSound28And29 = "[3A]#1#162#\"ACHT\"\r\n[3B]\r\n[4A]\r\n[4B]#1#162#\"NEUN\"\r\n";
// Imprint 27 holds a time whose format is no time format.
const std::string kDamaged27 = "[2A]#3#156#zz\r\n[2B]\r\n";
// The message the prompter receives once for each store that fails.
const std::string kSaveError = "Fehler beim Speichern";

class WindowStorageTest : public WindowFixture {
 protected:
  void writeWorkingCopy(const std::string& contents) {
    std::filesystem::create_directories(std::filesystem::path(workingCopyPath()).parent_path());
    writeFile(workingCopyPath(), contents);
  }
  // A rewrite is refused for a file without write bits, even for root.
  void makeWorkingCopyReadOnly() { ASSERT_EQ(::chmod(workingCopyPath().c_str(), 0444), 0); }

  // The grid's group box title names the current imprint, e.g. "Abdruck  26" with two spaces.
  QString caption() { return qobject_cast<QGroupBox*>(grid().control(kCtlGridGroup))->title(); }
  // Texts of every message so far in the order shown; comparing the whole vector also fails on any
  // extra message.
  std::vector<std::string> messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : m_prompter.messages) texts.push_back(m.text);
    return texts;
  }
};

TEST_F(WindowStorageTest, OpeningAFileWithADamagedImprintKeepsTheWorkingCopyAndTheEdits) {
  writeWorkingCopy(kHeader + kSound26 + "[2A]\r\n[2B]\r\n" + kSound28And29);
  ASSERT_TRUE(open());
  // An unstored edit on imprint 26 that the refused open must not lose.
  drag(kCtlTimeSource, slotControl(Line::A, 8));
  const std::string before = readFile(workingCopyPath());
  const std::string chosen = m_home.file("damaged.pce");
  writeFile(chosen, kHeader + "[1A]\r\n[1B]\r\n" + kDamaged27 + "[3A]\r\n[3B]\r\n[4A]\r\n[4B]\r\n");
  m_prompter.fileAnswers.emplace_back(chosen);

  // The first menu's fourth entry asks the prompter for a file and gets the queued answer.
  clickMenuEntry(0, 3);
  ASSERT_EQ(m_prompter.dialogs.size(), 1u);
  const std::vector<std::string> expected = {"Die Datei " + chosen +
                                             " wurde nicht ge\xF6"
                                             "ffnet: Der Abdruck 27 ist besch\xE4"
                                             "digt."};
  EXPECT_EQ(messageTexts(), expected);
  // The refused file leaves the working copy byte for byte as it was, and the window stays on 26
  // with its edit.
  EXPECT_EQ(readFile(workingCopyPath()), before);
  EXPECT_EQ(caption(), QStringLiteral("Abdruck  26"));
  EXPECT_TRUE(shows(slotControl(Line::A, 8), 156));
  EXPECT_FALSE(set().unchanged());

  // The edit is still there to be stored by the next move.
  QTest::mouseClick(grid().button(kCtlNext), Qt::LeftButton);
  // Next stores imprint 26 with the new time after its existing element.
  EXPECT_NE(readFile(workingCopyPath()).find("[1A]#1#162#\"SECHS\"#8#156#"), std::string::npos);
}

TEST_F(WindowStorageTest, MeetingADamagedImprintEmptiesOnlyThatOne) {
  const std::string damaged = kHeader + kSound26 + kDamaged27 + kSound28And29;
  writeWorkingCopy(damaged);
  ASSERT_TRUE(open());
  // Moving down from 26 reaches imprint 27, whose time format cannot be read.
  QTest::keyClick(&window(), Qt::Key_Down);
  const std::vector<std::string> expected = {
      "Der Abdruck 27  ist besch\xE4"
      "digt und wird gel\xF6"
      "scht!\nEine Kopie der Datei, wie sie war, liegt unter " +
      workingCopyPath() + ".damaged."};
  EXPECT_EQ(messageTexts(), expected);
  EXPECT_EQ(caption(), QStringLiteral("Abdruck  27"));
  // Only 27 is emptied: the file is rewritten with empty 2A and 2B while the other imprints keep
  // their elements.
  EXPECT_EQ(set().encodeLine(Line::A) + set().encodeLine(Line::B), "");
  EXPECT_EQ(readFile(workingCopyPath()), kHeader + kSound26 + "[2A]\r\n[2B]\r\n" + kSound28And29);
  EXPECT_EQ(readFile(workingCopyPath() + ".damaged"), damaged);

  // Moving on to 28 shows its element and adds no message.
  QTest::keyClick(&window(), Qt::Key_Down);
  EXPECT_EQ(labelText(kCtlPreviewA), QStringLiteral("ACHT"));
  EXPECT_EQ(m_prompter.messages.size(), 1u);
}

TEST_F(WindowStorageTest, FailedStoreKeepsTheEditedImprintOnAMove) {
  ASSERT_TRUE(open());
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  // From here on, the edit made above can no longer be stored.
  makeWorkingCopyReadOnly();
  const std::string before = readFile(workingCopyPath());
  QTest::mouseClick(grid().button(kCtlNext), Qt::LeftButton);
  // Two moves, by button and by key, each fail once, which gives the two messages.
  QTest::keyClick(&window(), Qt::Key_Down);
  EXPECT_EQ(messageTexts(), std::vector<std::string>(2, kSaveError));
  EXPECT_EQ(caption(), QStringLiteral("Abdruck  26"));
  EXPECT_TRUE(shows(slotControl(Line::A, 3), 156));
  // The window stays on 26 with the time still in A3 and still unstored.
  EXPECT_EQ(set().at({Line::A, 3}).kind, ElementKind::Time);
  EXPECT_FALSE(set().unchanged());
  EXPECT_EQ(readFile(workingCopyPath()), before);
}

TEST_F(WindowStorageTest, FailedStoreAtExitKeepsTheWindowOpenForSaveAsOnce) {
  ASSERT_TRUE(open());
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  makeWorkingCopyReadOnly();
  const std::string before = readFile(workingCopyPath());
  // The Exit button tries to store, fails once, and keeps the window open.
  QTest::mouseClick(grid().button(kCtlExit), Qt::LeftButton);
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(messageTexts(), std::vector<std::string>{kSaveError});

  // Save As elsewhere takes the edit, though the working copy could not.
  const std::string elsewhere = m_home.file("gerettet.pce");
  m_prompter.fileAnswers.emplace_back(elsewhere);
  clickMenuEntry(0, 4);
  // The file chosen in Save As holds the time dropped on A3 of imprint 26.
  EXPECT_NE(readFile(elsewhere).find("[1A]#3#156#h1+h2+\":\"+m1+m2\r\n"), std::string::npos);

  m_prompter.messages.clear();
  // The first menu's seventh entry is the exit; this time no store is tried.
  clickMenuEntry(0, 6);
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(messageTexts(), std::vector<std::string>{}) << "the second exit does not store";
  EXPECT_EQ(readFile(workingCopyPath()), before);
  // Save As recorded its target as ExportPath, written with the settings on the way out.
  EXPECT_NE(readFile(settingsPath()).find("ExportPath=" + elsewhere + "\n"), std::string::npos);
}

}  // namespace
}  // namespace k36::test
