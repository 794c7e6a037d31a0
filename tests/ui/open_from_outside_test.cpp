// A file named on the command line (or double-clicked in a file manager) is
// opened as the Open command opens a file chosen in its dialog.
#include <gtest/gtest.h>

#include <QGroupBox>

#include "window_fixture.h"

namespace k36::test {
namespace {

// Every imprint file starts with kHeader; kEmptyRest holds the empty records of imprints 2 to 4,
// lines A and B.
const std::string kHeader = "KALVOR Marquetto K36:\r\n";
const std::string kEmptyRest = "[2A]\r\n[2B]\r\n[3A]\r\n[3B]\r\n[4A]\r\n[4B]\r\n";

class OpenFromOutsideTest : public WindowFixture {
 protected:
  // The working copy starts with "ALT" on line A of imprint 1, so each test can tell whether an
  // open replaced it; its folder is made first.
  void SetUp() override {
    std::filesystem::create_directories(std::filesystem::path(workingCopyPath()).parent_path());
    writeFile(workingCopyPath(), kHeader + "[1A]#1#162#\"ALT\"\r\n[1B]\r\n" + kEmptyRest);
    ASSERT_TRUE(open());
  }
  QString caption() { return qobject_cast<QGroupBox*>(grid().control(kCtlGridGroup))->title(); }
};

TEST_F(OpenFromOutsideTest, ASoundFileReplacesTheWorkingCopyAndShowsImprint26) {
  // Moving to 27 first shows that a successful open goes back to imprint 26.
  QTest::keyClick(&window(), Qt::Key_Down);
  const std::string file = m_home.file("neu.pce");
  writeFile(file, kHeader + "[1A]#1#162#\"NEU\"\r\n[1B]\r\n" + kEmptyRest);

  window().openImprintsFrom(QString::fromStdString(file));
  EXPECT_TRUE(m_prompter.messages.empty());
  EXPECT_TRUE(m_prompter.dialogs.empty());
  // The working copy becomes the opened file byte for byte, with no message or dialog.
  EXPECT_EQ(readFile(workingCopyPath()), readFile(file));
  EXPECT_EQ(caption(), QStringLiteral("Abdruck  26"));
  EXPECT_EQ(set().encodeLine(Line::A), "#1#162#\"NEU\"");
}

TEST_F(OpenFromOutsideTest, ARefusedOrMissingFileChangesNothingAndSaysWhy) {
  const std::string damaged = m_home.file("kaputt.pce");
  writeFile(damaged, kHeader + "[1A]#3#156#zz\r\n[1B]\r\n" + kEmptyRest);
  const std::string notImprints = m_home.file("brief.pce");
  writeFile(notImprints, "Sehr geehrte Damen und Herren\r\n");
  struct Case {
    std::string path;
    std::string message;
  };
  // A damaged record, a file that holds no imprints and a missing file are each refused with one
  // message.
  const Case cases[] = {
      {damaged, "Die Datei " + damaged +
                    " wurde nicht ge\xF6"
                    "ffnet: Der Abdruck 26 ist besch\xE4"
                    "digt."},
      {notImprints, "Datei kann nicht gelesen werden"},
      {m_home.file("fehlt.pce"), "Datei kann nicht gelesen werden"},
  };
  const std::string before = readFile(workingCopyPath());
  for (const Case& c : cases) {
    // The messages are cleared per case so that the count of one belongs to this open; the working
    // copy and line A must stay as they were.
    m_prompter.messages.clear();
    window().openImprintsFrom(QString::fromStdString(c.path));
    ASSERT_EQ(m_prompter.messages.size(), 1u) << c.path;
    EXPECT_EQ(m_prompter.messages[0].text, c.message) << c.path;
    EXPECT_EQ(readFile(workingCopyPath()), before) << c.path;
    EXPECT_EQ(set().encodeLine(Line::A), "#1#162#\"ALT\"") << c.path;
  }
}

}  // namespace
}  // namespace k36::test
