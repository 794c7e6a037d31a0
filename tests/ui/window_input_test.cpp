// Hostile input at the window's edges: any Unicode pasted or typed into the
// text box, any character typed or pasted into the own-format boxes of the
// time and date dialogs, and a settings file full of garbage. The window
// neither crashes nor lets in anything the core could not use. Seeded
// randomness: the same cases on every run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "composer/text_box_rule.h"
#include "model/format_check.h"
#include "model/format_presets.h"
#include "model/text_element.h"
#include "ui/clock_dialog.h"
#include "ui/date_dialog.h"
#include "ui/qt_bytes.h"
#include "window_fixture.h"

namespace k36::test {
namespace {

using Random = std::mt19937;

int uniform(Random& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

// Families of characters a user can paste: what the stamp prints, what
// Windows-1252 holds, and everything it does not.
struct Range {
  char32_t first;
  char32_t last;
};
const Range kCharacterRanges[] = {
    {0x20, 0x7E},         // ASCII, small letters included
    {0x00, 0x1F},         // control characters
    {0x7F, 0x9F},         // DEL and the C1 controls
    {0xA0, 0xFF},         // Latin-1
    {0x152, 0x17E},       // Latin Extended-A, partly in Windows-1252
    {0x20AC, 0x20AC},     // the euro sign
    {0x300, 0x36F},       // combining marks
    {0x590, 0x6FF},       // Hebrew and Arabic, right to left
    {0x200B, 0x202E},     // zero-width characters, direction marks and overrides
    {0x4E00, 0x9FFF},     // CJK
    {0xD800, 0xDFFF},     // lone surrogate halves
    {0xFFF0, 0xFFFF},     // specials and non-characters
    {0x1F300, 0x1FAFF},   // emoji
    {0x10000, 0x10FFFF},  // anything beyond the basic plane
};

void appendCharacter(QString& text, char32_t character) {
  if (character >= 0xD800 && character <= 0xDFFF)
    text.append(QChar(static_cast<char16_t>(character)));
  else
    text.append(QString::fromUcs4(&character, 1));
}

QString randomUnicode(Random& random, int length) {
  QString text;
  for (int i = 0; i < length; ++i) {
    const Range& range =
        kCharacterRanges[uniform(random, 0, static_cast<int>(std::size(kCharacterRanges)) - 1)];
    appendCharacter(text, static_cast<char32_t>(uniform(random, static_cast<int>(range.first),
                                                        static_cast<int>(range.last))));
  }
  return text;
}

// Mostly short, now and then very long.
int randomLength(Random& random) {
  return uniform(random, 0, 9) == 0 ? uniform(random, 1000, 20000) : uniform(random, 0, 30);
}

// Text the box can take once upper-cased, often a little too long for it.
QString randomPrintable(Random& random) {
  const std::string characters = std::string(textCharacterSet()) + "abcxyz\xE4\xF6\xFC\xE9";
  std::string text;
  for (int n = uniform(random, 1, 24); n > 0; --n)
    text += characters[static_cast<std::size_t>(
        uniform(random, 0, static_cast<int>(characters.size()) - 1))];
  return ui::fromCp1252(text);
}

void paste(QLineEdit* box, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// A key with only its text, as a keyboard layout holding that character
// would send it; a control character this way is no editing key.
void typeCharacter(QWidget* widget, char32_t character) {
  QString text;
  appendCharacter(text, character);
  QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text, Qt::NoModifier);
}

// The messages shown so far, one a line; then none again.
std::string takeMessages(RecordingPrompter& prompter) {
  std::string texts;
  for (const ShownMessage& message : prompter.messages) texts += message.text + "\n";
  prompter.messages.clear();
  return texts;
}

std::string shown(const QLineEdit* box) {
  return ui::toCp1252(box->text()).value_or("<not Windows-1252>");
}

class WindowInputTest : public WindowFixture {
 protected:
  QLineEdit* textBox() { return grid().textBox(); }
};

TEST_F(WindowInputTest, TextBoxKeepsOnlyWhatTheStampPrints) {
  ASSERT_TRUE(open());
  Random random(7);
  QLineEdit* box = textBox();
  for (int i = 0; i < 300; ++i) {
    const QString text =
        i % 3 == 0 ? randomPrintable(random) : randomUnicode(random, randomLength(random));
    if (uniform(random, 0, 1) == 0) box->selectAll();
    if (i % 5 == 4) {
      for (const uint character : text.left(40).toUcs4()) typeCharacter(box, character);
    } else {
      paste(box, text);
    }
    SCOPED_TRACE(i);
    const std::string contents = shown(box);
    ASSERT_TRUE(fitsTextBox(contents)) << contents;
  }

  // A paste over the whole box: taken upper-cased and cut to 20 characters
  // when the stamp prints all of it, else the box keeps what it held.
  struct Paste {
    QString text;
    std::string kept;
  };
  const Paste pastes[] = {
      {QStringLiteral("abc"), "ABC"},
      {QStringLiteral("m\u00FCller & co"), "M\xDCLLER & CO"},
      {QStringLiteral("\u00E9t\u00E9 12,50 \u20AC"), "\xC9T\xC9 12,50 \x80"},
      {QStringLiteral("\u00E5r \u00F8 \u00E6 \u00F1 \u00E7"), "\xC5R \xD8 \xC6 \xD1 \xC7"},
      {QStringLiteral("abcdefghijklmnopqrstuvwxyz"), "ABCDEFGHIJKLMNOPQRST"},
      {QStringLiteral("12:30-1/2*3+4.5$@"), "12:30-1/2*3+4.5$@"},
      {QStringLiteral("Gr\u00FC\u00DFe"), "BEFORE"},
      {QStringLiteral("a;b"), "BEFORE"},
      {QStringLiteral("\u4E2D"), "BEFORE"},
      {QStringLiteral("\u00B5m"), "BEFORE"},
  };
  for (const Paste& p : pastes) {
    box->selectAll();
    paste(box, QStringLiteral("before"));
    box->selectAll();
    paste(box, p.text);
    EXPECT_EQ(shown(box), p.kept) << p.text.toStdString();
  }

  // Still the box elements are made from.
  box->selectAll();
  paste(box, QStringLiteral("m\u00FCller & co"));
  ASSERT_EQ(shown(box), "M\xDCLLER & CO");
  drag(kCtlTextSource, slotControl(Line::A, 1));
  EXPECT_EQ(set().at({Line::A, 1}).expression, "\"M\xDCLLER & CO\"");
}

// The time and date dialogs, each run modally with its own format chosen.
class FormatBoxTest : public WindowInputTest {
 protected:
  // Runs typing on the open dialog with the own format chosen, then OK.
  void withOwnFormatBox(ui::FormatDialog& dialog, const std::function<void(QLineEdit*)>& typing) {
    QTimer::singleShot(0, &dialog, [&dialog, typing] {
      dialog.findChild<QRadioButton*>(QString::number(kOwnFormatControl))->click();
      typing(dialog.findChild<QLineEdit*>(QStringLiteral("1126")));
      if (dialog.isVisible()) dialog.findChild<QPushButton*>(QStringLiteral("1"))->click();
    });
    dialog.runModal();
  }
};

// One edit of any kind: a character of any family, a paste, an editing key.
void randomEdit(QLineEdit* box, Random& random) {
  static const std::string kFormatCharacters = "hmadyno12348+\"\" .:/-";
  switch (uniform(random, 0, 5)) {
    case 0:
    case 1:
      typeCharacter(box, static_cast<unsigned char>(kFormatCharacters[static_cast<std::size_t>(
                             uniform(random, 0, static_cast<int>(kFormatCharacters.size()) - 1))]));
      break;
    case 2:
      typeCharacter(box, static_cast<char32_t>(uniform(random, 0, 255)));
      break;
    case 3:
      typeCharacter(box, randomUnicode(random, 1).toUcs4().value(0));
      break;
    case 4:
      paste(box, randomUnicode(random, uniform(random, 0, 12)));
      break;
    default: {
      const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                              Qt::Key_Home,      Qt::Key_End,    Qt::Key_Right};
      QTest::keyClick(box, keys[uniform(random, 0, 5)]);
    }
  }
}

TEST_F(FormatBoxTest, AnyTypingLeavesAFormatThatPassesTheStrictCheck) {
  ui::CClockDlg clock(module());
  ui::CDateDlg date(module());
  struct Case {
    ui::FormatDialog* dialog;
    FormatKind kind;
    std::string ownFormat;  // typed at the end: the box still takes a good one
  };
  const Case cases[] = {{&clock, FormatKind::Time, "h1+h2+\".\"+m1+m2"},
                        {&date, FormatKind::Date, "d1+d2+\"/\"+mo1+mo2+\"/\"+y3+y4"}};
  Random random(11);
  for (const Case& c : cases) {
    ASSERT_TRUE(isAccepted(checkOwnFormat(c.dialog->format().expression, c.kind)));
    int edits = 0;
    withOwnFormatBox(*c.dialog, [&](QLineEdit* box) {
      for (; edits < 400; ++edits) {
        if (edits % 40 == 0) box->selectAll();
        randomEdit(box, random);
        const std::string format = c.dialog->format().expression;
        if (!isAccepted(checkOwnFormat(format, c.kind))) {
          ADD_FAILURE() << "edit " << edits << " left " << format << " from " << shown(box);
          return;
        }
      }
      box->selectAll();
      paste(box, ui::fromCp1252(c.ownFormat));
    });
    EXPECT_EQ(edits, 400);
    EXPECT_EQ(c.dialog->format().expression, c.ownFormat);
    EXPECT_EQ(c.dialog->format().presetControl, kOwnFormatControl);
  }
}

const std::string kWorkingCopy =
    "KALVOR Marquetto K36:\r\n[1A]\r\n[1B]\r\n[2A]\r\n[2B]\r\n[3A]#2#162#\"DREI\"\r\n"
    "[3B]\r\n[4A]\r\n[4B]\r\n";

// Every value readable and usable; the cases below spoil one part of it.
const std::string kGoodSettings =
    "FTDI USB=0\nLine=3\nNumber=NNNN\nNumber format=n5+n6+n7+n8\nText=ABC\n"
    "ExportPath=/tmp/set.pce\nClock format=h1+h2+m1+m2\nDate format=d1+d2+mo1+mo2\n";

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

std::string randomBytes(Random& random, int length, bool lineBreaks) {
  std::string bytes;
  for (int i = 0; i < length; ++i) {
    const char byte = static_cast<char>(uniform(random, 0, 255));
    bytes += !lineBreaks && byte == '\n' ? 'x' : byte;
  }
  return bytes;
}

// A line a hand, a crash or a disk error could leave: a known name or not,
// "=" or not, and a value of any bytes, often of a length around the limit.
std::string randomSettingsLine(Random& random) {
  static const char* const kNames[] = {
      "FTDI USB",     "Com Port",    "Line", "Number", "Number format", "Text", "ExportPath",
      "Clock format", "Date format", "Junk", ""};
  static const std::string kValues[] = {"1",           "3",
                                        "0",           "03",
                                        "NNNN",        "n5+n6+n7+n8",
                                        "ABC",         "h1+h3",
                                        "h1+h2+m1+m2", "d1+d2+mo1+mo2",
                                        "1h2",         "o1",
                                        "\"#\"",       ""};
  static const int kLengths[] = {1, 5, 20, 258, 259, 260, 261, 1000};
  std::string line = kNames[uniform(random, 0, static_cast<int>(std::size(kNames)) - 1)];
  line += uniform(random, 0, 5) == 0 ? " " : "=";
  if (uniform(random, 0, 1) == 0)
    line += kValues[uniform(random, 0, static_cast<int>(std::size(kValues)) - 1)];
  else
    line += randomBytes(random, kLengths[uniform(random, 0, 7)], false);
  return line + (uniform(random, 0, 3) == 0 ? "\r\n" : "\n");
}

// The window on a settings file it did not write, with the working copy
// holding imprint 3.
class GarbageSettingsTest : public WindowInputTest {
 protected:
  void prepare(const std::string& settings) {
    std::filesystem::create_directories(std::filesystem::path(workingCopyPath()).parent_path());
    std::filesystem::create_directories(std::filesystem::path(settingsPath()).parent_path());
    writeFile(workingCopyPath(), kWorkingCopy);
    writeFile(settingsPath(), settings);
  }

  // Fills both lines from every palette source, opens the time and date
  // dialogs on their formats, closes the window (storing the imprint and
  // writing the settings) and opens it again: no element made from the
  // settings may leave an imprint that reads back damaged, and the window
  // must start again on what it wrote itself.
  void useAndReopen() {
    struct Drop {
      int source;
      Line line;
      int position;
    };
    // Time, dates and numbering are single-use: one of each.
    const Drop drops[] = {{kCtlTimeSource, Line::A, 1},
                          {kCtlDate1Source, Line::A, 8},
                          {kCtlNumberingSource, Line::B, 1},
                          {kCtlDate2Source, Line::B, 8},
                          {kCtlTextSource, Line::B, 16}};
    for (const Drop& drop : drops) drag(drop.source, slotControl(drop.line, drop.position));
    // The property dialogs open on what the settings gave them; OK keeps it.
    for (const int source : {kCtlTimeSource, kCtlDate1Source}) {
      bool opened = false;
      QTimer::singleShot(0, [&opened] {
        QWidget* dialog = QApplication::activeModalWidget();
        opened = dialog != nullptr;
        if (opened) dialog->findChild<QPushButton*>(QStringLiteral("1"))->click();
      });
      QTest::mouseDClick(&grid(), Qt::LeftButton, Qt::NoModifier, centre(source));
      EXPECT_TRUE(opened);
    }
    const std::string lineA = set().encodeLine(Line::A);
    const std::string lineB = set().encodeLine(Line::B);
    window().close();
    m_window.reset();
    ASSERT_TRUE(open());
    EXPECT_EQ(takeMessages(m_prompter), "");
    EXPECT_EQ(set().encodeLine(Line::A), lineA);
    EXPECT_EQ(set().encodeLine(Line::B), lineB);
    window().close();
    m_window.reset();
  }
};

TEST_F(GarbageSettingsTest, StartsWithWhatTheChainReadAndDefaultsWhereItBroke) {
  struct Case {
    const char* name;
    std::string settings;
    std::string imprint;
    std::string numberingTemplate;
    std::string text;  // what the text box shows
  };
  const std::string a259(259, 'A');
  const std::string a260(260, 'A');
  const Case cases[] = {
      {"all good", kGoodSettings, "3", "NNNN", "ABC"},
      {"CR LF line ends", replaced(replaced(kGoodSettings, "=3\n", "=3\r\n"), "=ABC\n", "=ABC\r\n"),
       "3", "NNNN", "ABC"},
      {"binary bytes with a NUL",
       replaced(kGoodSettings, "Line=3", std::string("Line=\x01\x00\xFF", 8)), "1", "NNNNNN", ""},
      {"binary bytes the box refuses", replaced(kGoodSettings, "Text=ABC", "Text=\x01\x7F\xFE"),
       "3", "NNNN", ""},
      {"a CR inside a value", replaced(kGoodSettings, "Text=ABC", "Text=A\rBC"), "1", "NNNNNN", ""},
      {"huge value", replaced(kGoodSettings, "Number=NNNN", "Number=" + std::string(10000, 'N')),
       "1", "NNNNNN", ""},
      {"file far too large", kGoodSettings + "Junk=" + std::string(70000, 'x') + "\n", "1",
       "NNNNNN", ""},
      {"missing \"=\"", replaced(kGoodSettings, "Line=3", "Line 3"), "1", "NNNNNN", ""},
      {"duplicate names, the first counts", "Line=9\n" + kGoodSettings, "1", "NNNNNN", ""},
      {"duplicate text", "Text=XYZ\n" + kGoodSettings, "3", "NNNN", "XYZ"},
      {"text of 259 bytes", replaced(kGoodSettings, "Text=ABC", "Text=" + a259), "3", "NNNN",
       std::string(20, 'A')},
      {"text of 260 bytes", replaced(kGoodSettings, "Text=ABC", "Text=" + a260), "1", "NNNNNN", ""},
      {"text of 261 bytes", replaced(kGoodSettings, "Text=ABC", "Text=" + a260 + "A"), "1",
       "NNNNNN", ""},
      {"numbering of 259 bytes",
       replaced(kGoodSettings, "Number format=n5+n6+n7+n8", "Number format=" + a259), "3", "NNNN",
       "ABC"},
      {"formats that fail the checks",
       replaced(replaced(kGoodSettings, "=h1+h2+m1+m2", "=h1+h3"), "=d1+d2+mo1+mo2", "=\xFF\xFE"),
       "3", "NNNN", "ABC"},
      {"a format with the field separator",
       replaced(kGoodSettings, "=h1+h2+m1+m2", "=h1+h2+\"#\"+m1+m2"), "3", "NNNN", "ABC"},
      // Token texts where no token starts: refused when read back, so never
      // an element.
      {"formats no dialog makes",
       replaced(replaced(kGoodSettings, "=h1+h2+m1+m2", "=1h2"), "=d1+d2+mo1+mo2", "=o1"), "3",
       "NNNN", "ABC"},
      {"imprint 5", replaced(kGoodSettings, "Line=3", "Line=5"), "1", "NNNNNN", ""},
      {"imprint 03", replaced(kGoodSettings, "Line=3", "Line=03"), "1", "NNNNNN", ""},
      {"empty file", "", "1", "NNNNNN", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prepare(c.settings);
    ASSERT_TRUE(open());
    EXPECT_EQ(takeMessages(m_prompter), "");
    EXPECT_EQ(set().currentImprint(), c.imprint);
    EXPECT_EQ(window().palette().numbering.numberingTemplate(), c.numberingTemplate);
    EXPECT_EQ(shown(textBox()), c.text);
    useAndReopen();
  }
}

TEST_F(GarbageSettingsTest, RandomGarbageNeverStopsTheWindow) {
  Random random(23);
  for (int i = 0; i < 150; ++i) {
    SCOPED_TRACE(i);
    std::string settings;
    for (int n = uniform(random, 0, 14); n > 0; --n) settings += randomSettingsLine(random);
    if (i % 10 == 9) settings = randomBytes(random, uniform(random, 1, 2000), true);
    prepare(settings);
    ASSERT_TRUE(open());
    EXPECT_EQ(takeMessages(m_prompter), "");
    // Whatever the chain read: an imprint that exists, a template, a text
    // the stamp prints.
    const std::string imprint = set().currentImprint();
    EXPECT_TRUE(imprint == "1" || imprint == "2" || imprint == "3" || imprint == "4") << imprint;
    EXPECT_FALSE(window().palette().numbering.numberingTemplate().empty());
    EXPECT_TRUE(fitsTextBox(shown(textBox()))) << shown(textBox());
    useAndReopen();
  }
}

}  // namespace
}  // namespace k36::test
