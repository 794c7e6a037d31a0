// Opening and closing the window: settings restored, a changed imprint
// stored and the settings written on the way out, and a second instance
// turned away without touching anything.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "platform/other_process.h"
#include "window_fixture.h"

namespace k36::test {
namespace {

// Every working copy starts with this line; the eight sections [1A] to [4B] follow it, each ended
// by CRLF like the header.
const std::string kHeader = "KALVOR Marquetto K36:\r\n";

std::string workingCopy(const std::string& line1A) {
  return kHeader + "[1A]" + line1A + "\r\n[1B]\r\n[2A]\r\n[2B]\r\n[3A]#2#162#\"DREI\"\r\n" +
         "[3B]\r\n[4A]\r\n[4B]\r\n";
}

// Each value differs from what a first start writes (there "FTDI USB=1" alone), so a restored
// value can only come from this file; the closing test expects these keys back in this order.
const std::string kStoredSettings =
    "FTDI USB=0\nCom Port=/dev/ttyUSB1\nLine=3\nNumber=NNNN\nNumber format=n5+n6+n7+n8\n"
    "Text=ABC\nExportPath=/tmp/set.pce\nClock format=h1+h2+m1+m2\n"
    "Date format=d1+d2+\".\"+mo1+mo2+\".\"+y3+y4\n";

class WindowStartupTest : public WindowFixture {
 protected:
  // A name a rewrite of the file gives its temporary file.
  static std::string leftTemporary(const std::string& file) {
    // Example: for /d/copy.pce this gives /d/.copy.pce.tmp-Ab12Cd, a dot-prefixed name in the same
    // folder as the file.
    const std::filesystem::path path(file);
    return (path.parent_path() / ("." + path.filename().string() + ".tmp-Ab12Cd")).string();
  }
  void writeWorkingCopy(const std::string& contents) {
    // The folder is made first because these files are written before open(), when the window has
    // not made it yet.
    std::filesystem::create_directories(std::filesystem::path(workingCopyPath()).parent_path());
    writeFile(workingCopyPath(), contents);
  }
  void writeSettings(const std::string& contents) {
    std::filesystem::create_directories(std::filesystem::path(settingsPath()).parent_path());
    writeFile(settingsPath(), contents);
  }
};

TEST_F(WindowStartupTest, FirstStartShowsAnEmptyImprint26) {
  // Nothing exists in the home yet, so open() has to make both files itself.
  ASSERT_TRUE(open());
  EXPECT_EQ(window().windowTitle(), QStringLiteral("K36 Vodex easy"));
  EXPECT_EQ(set().currentImprint(), "1");
  // A first start writes a working copy of eight empty sections.
  EXPECT_EQ(readFile(workingCopyPath()),
            kHeader + "[1A]\r\n[1B]\r\n[2A]\r\n[2B]\r\n[3A]\r\n[3B]\r\n[4A]\r\n[4B]\r\n");
  EXPECT_EQ(readFile(settingsPath()), "FTDI USB=1\n");
  // Imprint "1" is the first one, so Previous is disabled while Next stays enabled.
  EXPECT_FALSE(grid().button(kCtlPrevious)->isEnabled());
  EXPECT_TRUE(grid().button(kCtlNext)->isEnabled());
  EXPECT_TRUE(m_prompter.messages.empty());
}

TEST_F(WindowStartupTest, StoredSettingsAreRestored) {
  writeWorkingCopy(workingCopy(""));
  writeSettings(kStoredSettings);
  ASSERT_TRUE(open());
  // "Line=3" from the settings selects imprint 3, the one holding the element "DREI".
  EXPECT_EQ(set().currentImprint(), "3");
  EXPECT_EQ(window().palette().numbering.numberingTemplate(), "NNNN");
  EXPECT_EQ(grid().textBox()->text(), QStringLiteral("ABC"));
  EXPECT_EQ(labelText(kCtlPreviewA), QStringLiteral(" DREI"));
  // The dropped numbering takes its expression from the stored "Number format", and the date below
  // takes "Date format".
  drag(kCtlNumberingSource, slotControl(Line::B, 1));
  EXPECT_EQ(set().at({Line::B, 1}).expression, "n5+n6+n7+n8");
  drag(kCtlDate1Source, slotControl(Line::B, 3));
  EXPECT_EQ(set().at({Line::B, 3}).expression, "d1+d2+\".\"+mo1+mo2+\".\"+y3+y4");
}

TEST_F(WindowStartupTest, ClosingStoresTheChangedImprintAndWritesTheSettings) {
  writeWorkingCopy(workingCopy(""));
  writeSettings(kStoredSettings);
  ASSERT_TRUE(open());
  drag(kCtlTimeSource, slotControl(Line::A, 4));
  // The typed "d" after "ABC" comes back as "ABCD" in the written settings, upper-cased.
  QTest::keyClicks(grid().textBox(), QStringLiteral("d"));
  window().close();
  EXPECT_FALSE(window().isVisible());
  // The time dropped on A4 is appended after the existing element of 3A as #4#156# with the stored
  // clock format.
  EXPECT_EQ(readFile(workingCopyPath()),
            kHeader + "[1A]\r\n[1B]\r\n[2A]\r\n[2B]\r\n" +
                "[3A]#2#162#\"DREI\"#4#156#h1+h2+m1+m2\r\n[3B]\r\n[4A]\r\n[4B]\r\n");
  EXPECT_EQ(readFile(settingsPath()),
            "FTDI USB=0\nCom Port=/dev/ttyUSB1\nLine=3\nNumber=NNNN\n"
            "Number format=n5+n6+n7+n8\nText=ABCD\nExportPath=/tmp/set.pce\n"
            "Clock format=h1+h2+m1+m2\nDate format=d1+d2+\".\"+mo1+mo2+\".\"+y3+y4\n");
  // The guard went with the window: a new instance may start.
  platform::SingleInstanceLock next(m_home.file("XDG_RUNTIME_DIR"));
  // acquire() succeeds here only because closing released the lock the window held.
  EXPECT_TRUE(next.acquire());
}

TEST_F(WindowStartupTest, ExitCommandAndButtonReachTheClosingSteps) {
  // Runs the closing twice, first through the first menu's seventh entry, then through the button;
  // the slot differs (A1 or A2) so the working copy shows which pass stored it.
  for (bool byButton : {false, true}) {
    ASSERT_TRUE(open());
    drag(kCtlTimeSource, slotControl(Line::A, byButton ? 2 : 1));
    if (byButton)
      QTest::mouseClick(grid().button(kCtlExit), Qt::LeftButton);
    else
      window().findChild<QMenuBar*>()->actions()[0]->menu()->actions()[6]->trigger();
    EXPECT_FALSE(window().isVisible());
    EXPECT_NE(readFile(workingCopyPath()).find(byButton ? "[1A]#2#156#" : "[1A]#1#156#"),
              std::string::npos);
    // The imprint shown at close, 1, is written back as "Line=1".
    EXPECT_NE(readFile(settingsPath()).find("Line=1\n"), std::string::npos);
    // Dropping the window lets the next open() make a fresh one, and the reset working copy keeps
    // the first pass's element out of the second pass's search.
    m_window.reset();
    writeFile(workingCopyPath(), workingCopy(""));
  }
}

TEST_F(WindowStartupTest, StartRemovesTheTemporaryFilesOfCrashedRewrites) {
  writeWorkingCopy(workingCopy(""));
  writeSettings(kStoredSettings);
  // Both leftovers carry the name a crashed rewrite would have left.
  const std::string left[] = {leftTemporary(workingCopyPath()), leftTemporary(settingsPath())};
  for (const std::string& path : left) writeFile(path, "left by a crash");
  ASSERT_TRUE(open());
  // open() removes each of them; a failure names the path that stayed.
  for (const std::string& path : left) EXPECT_FALSE(std::filesystem::exists(path)) << path;
}

TEST_F(WindowStartupTest, SecondInstanceEndsWithoutTouchingAnything) {
  const std::string copy = workingCopy("#1#162#\"ERST\"");
  writeWorkingCopy(copy);
  writeSettings(kStoredSettings);
  const std::string left = leftTemporary(workingCopyPath());
  writeFile(left, "left by a crash");
  // The lock file is created so that the holder below can lock it.
  writeFile(lockPath(), "");
  // While this holder keeps the lock, the window opened next is the second instance.
  const LockHolder firstInstance(lockPath());
  ASSERT_TRUE(firstInstance.locked());

  EXPECT_FALSE(open());
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  EXPECT_EQ(m_prompter.messages[0].kind, MessageKind::Information);
  EXPECT_EQ(m_prompter.messages[0].text, "Das Programm l\xE4uft bereits");
  EXPECT_EQ(m_prompter.messages[0].title, "K36 Vodex easy");
  m_window.reset();
  // Nothing is rewritten: both files keep their bytes and even the leftover temporary file stays.
  EXPECT_EQ(readFile(workingCopyPath()), copy);
  EXPECT_EQ(readFile(settingsPath()), kStoredSettings);
  EXPECT_TRUE(std::filesystem::exists(left));
}

TEST_F(WindowStartupTest, UnusableWorkingCopyEndsTheWindowAtOnce) {
  writeWorkingCopy("not an imprint file\r\n");
  writeSettings(kStoredSettings);
  EXPECT_FALSE(open());
  // Two messages in this order: the file is refused, then making the working copy anew fails.
  ASSERT_EQ(m_prompter.messages.size(), 2u);
  EXPECT_EQ(m_prompter.messages[0].text, "Ung\xFCltig Marquetto Datei");
  EXPECT_EQ(m_prompter.messages[1].text,
            "Die Datei " + workingCopyPath() + " konnte nicht erstellt werden.");
  m_window.reset();
  // The settings are not written on this way out, and acquire() below shows the lock was given
  // back.
  EXPECT_EQ(readFile(settingsPath()), kStoredSettings);
  platform::SingleInstanceLock next(m_home.file("XDG_RUNTIME_DIR"));
  EXPECT_TRUE(next.acquire());
}

}  // namespace
}  // namespace k36::test
