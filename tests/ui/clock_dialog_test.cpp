// The time dialog driven with real clicks and keys: presets, the own-format
// box and its status line, OK and Cancel.
#include "ui/clock_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "dialog_fixture.h"
#include "model/cp1252.h"
#include "qt_test_registry.h"
#include "shared/string_ids.h"

namespace k36::ui {
namespace {

using test::control;
using test::whenOpen;

const std::string kPreset1 = "h1+h2+\":\"+m1+m2";
const std::string kPreset2 = "am1+am2+ah1+ah2+\":\"+m1+m2";
const std::string kOwn = "h1+h2+\".\"+m1+m2";
// Red marks a wrong format, blue an incomplete one.
const QColor kRed(255, 50, 50);
const QColor kBlue(50, 50, 255);

QString statusText(const QDialog& dialog) {
  return control<QLabel>(dialog, kCtlFormatStatus)->text();
}

// The colour is read from the WindowText role of the label's palette.
QColor statusColour(const QDialog& dialog) {
  return control<QLabel>(dialog, kCtlFormatStatus)->palette().color(QPalette::WindowText);
}

// Own format is clicked first because the box stays disabled until then, as
// opensWithTheTitleAndTheFirstPreset checks.
void typeOwnFormat(const QDialog& dialog, const QString& text) {
  test::clickControl(dialog, kOwnFormatControl);
  test::typeText(control<QLineEdit>(dialog, kCtlOwnFormatBox), text);
}

// Counts the paint events a widget receives.
class PaintCounter : public test::GermanModuleTest {
 public:
  // Installs itself as an event filter on the widget and counts paints from then on; returning
  // false lets each event still reach the widget.
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

// A Qt Test class: each private slot is a test function, and a slot ending in _data supplies rows
// for the slot of the same name.
class ClockDialogTest : public test::GermanModuleTest {
  Q_OBJECT

 private slots:
  void layoutComesFromTheModule() {
    CClockDlg dialog(module());
    // Size and texts come from the German module's layout.
    QCOMPARE(dialog.size(), QSize(315, 228));
    QCOMPARE(control<QRadioButton>(dialog, kCtlPreset1)->text(), QStringLiteral("hh:mm"));
    QCOMPARE(control<QRadioButton>(dialog, kCtlPreset2)->text(), QStringLiteral("xmhh:mm "));
    QCOMPARE(control<QRadioButton>(dialog, kOwnFormatControl)->text(),
             QStringLiteral("Eigenes Format"));
    QCOMPARE(control<QPushButton>(dialog, kCtlTimeHelp)->text(), QStringLiteral("&Hilfe"));
    QCOMPARE(control<QLabel>(dialog, kCtlFormatExample)->text(),
             QStringLiteral("Bsp. h1+h2+\".\"+m1+m2"));
  }

  void opensWithTheTitleAndTheFirstPreset() {
    CClockDlg dialog(module());
    dialog.setTitle(module().text(kStrTitleTime));
    whenOpen(dialog, [&] {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Eigenschaften Uhrzeit"));
      QVERIFY(control<QRadioButton>(dialog, kCtlPreset1)->isChecked());
      QVERIFY(!control<QLineEdit>(dialog, kCtlOwnFormatBox)->isEnabled());
      QVERIFY(control<QLineEdit>(dialog, kCtlOwnFormatBox)->text().isEmpty());
    });
    dialog.runModal();
    QCOMPARE(dialog.format().presetControl, kCtlPreset1);
    QCOMPARE(dialog.format().expression, kPreset1);
  }

  void ownFormatVerdicts_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("format");  // UTF-8 of the Windows-1252 expression

    const QString preset1 = QString::fromStdString(kPreset1);
    // Typing a preset's exact text keeps the own-format choice, with no status and the preset's
    // expression.
    QTest::newRow("a preset's text is still an own format")
        << preset1 << QString() << kBlue << kOwnFormatControl << preset1;
    // A wrong or incomplete text is never accepted, so OK keeps the opening's choice and
    // expression, preset 1.
    QTest::newRow("wrong rest, red") << "h1+h3"
                                     << "3 - ist falsch!" << kRed << kCtlPreset1 << preset1;
    QTest::newRow("incomplete, blue")
        << "h1+h" << QStringLiteral("unvollständig") << kBlue << kCtlPreset1 << preset1;
    // The rest shown is cut to five characters: from "+h1+h2" the status shows "+h1+h".
    QTest::newRow("rest cut to five") << "+h1+h2"
                                      << "+h1+h - ist falsch!" << kRed << kCtlPreset1 << preset1;
    // The euro sign has a Windows-1252 form, so the literal is accepted.
    QTest::newRow("euro sign in a literal") << QStringLiteral("h1+h2+\"€\"") << QString() << kBlue
                                            << kOwnFormatControl << QStringLiteral("h1+h2+\"€\"");
    // On the way, "h1+h2" was accepted; the format stays at that.
    QTest::newRow("character without Windows-1252 form")
        << QStringLiteral("h1+h2+\"→\"") << QStringLiteral("→\" - ist falsch!") << kRed
        << kOwnFormatControl << QStringLiteral("h1+h2");
  }

  // OK keeps the last accepted format, whatever the box holds.
  void ownFormatVerdicts() {
    QFETCH(QString, typed);
    QFETCH(QString, status);
    QFETCH(QColor, colour);
    QFETCH(int, choice);
    QFETCH(QString, format);
    CClockDlg dialog(module());
    whenOpen(dialog, [&] {
      typeOwnFormat(dialog, typed);
      QCOMPARE(statusText(dialog), status);
      // Colour is checked only where a status is shown.
      if (!status.isEmpty()) QCOMPARE(statusColour(dialog), colour);
      // The own-format radio stays checked even when the format kept is preset 1.
      QVERIFY(control<QRadioButton>(dialog, kOwnFormatControl)->isChecked());
      test::clickControl(dialog, kCtlOk);
    });
    QCOMPARE(dialog.runModal(), int(QDialog::Accepted));
    QCOMPARE(dialog.format().presetControl, choice);
    // The expression is held in Windows-1252 and converted to UTF-8 for the comparison.
    QCOMPARE(QString::fromUtf8(cp1252ToUtf8(dialog.format().expression).c_str()), format);
  }

  // The status line is drawn while the user types, not when typing pauses.
  void statusLineIsRepaintedAtEveryKey() {
    CClockDlg dialog(module());
    whenOpen(dialog, [&] {
      // Without the window exposed, there would be no paint events to count.
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      test::clickControl(dialog, kOwnFormatControl);
      QLineEdit* box = control<QLineEdit>(dialog, kCtlOwnFormatBox);
      // The counter is installed after the click, so only paints caused by the keys count; each of
      // the five keys must add at least one.
      const PaintCounter paints(control<QLabel>(dialog, kCtlFormatStatus));
      for (const char key : std::string("h1+h3")) {
        const int before = paints.count;
        QTest::keyClick(box, key);
        QVERIFY2(paints.count > before, QByteArray(1, key).constData());
      }
    });
    dialog.runModal();
  }

  // The same dialog object is opened twice: the second opening must show what OK kept the first
  // time.
  void reopeningShowsTheAcceptedOwnFormat() {
    CClockDlg dialog(module());
    whenOpen(dialog, [&] {
      typeOwnFormat(dialog, QString::fromStdString(kPreset1));
      test::clickControl(dialog, kCtlOk);
    });
    dialog.runModal();
    whenOpen(dialog, [&] {
      QVERIFY(control<QRadioButton>(dialog, kOwnFormatControl)->isChecked());
      QLineEdit* box = control<QLineEdit>(dialog, kCtlOwnFormatBox);
      QVERIFY(box->isEnabled());
      QCOMPARE(box->text(), QString::fromStdString(kPreset1));
      // A reopened accepted format shows no status.
      QVERIFY(statusText(dialog).isEmpty());
    });
    dialog.runModal();
    QCOMPARE(dialog.format().presetControl, kOwnFormatControl);
  }

  void emptyingTheBoxReturnsToTheChoiceOfTheOpening() {
    CClockDlg dialog(module());
    whenOpen(dialog, [&] {
      typeOwnFormat(dialog, QString::fromStdString(kOwn));
      // Typing an accepted own format switches the choice at once, before OK.
      QCOMPARE(dialog.format().presetControl, kOwnFormatControl);
      // At once: deleting key by key would pass accepted shorter formats.
      QLineEdit* box = control<QLineEdit>(dialog, kCtlOwnFormatBox);
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(box, Qt::Key_Delete);
      QVERIFY(box->text().isEmpty());
      QVERIFY(statusText(dialog).isEmpty());
      test::clickControl(dialog, kCtlOk);
    });
    dialog.runModal();
    // After emptying, OK gives preset 1 again while the expression still holds the own format.
    QCOMPARE(dialog.format().presetControl, kCtlPreset1);
    QCOMPARE(dialog.format().expression, kOwn);
  }

  void choosingAPresetEmptiesAndLocksTheBox() {
    CClockDlg dialog(module());
    whenOpen(dialog, [&] {
      typeOwnFormat(dialog, QStringLiteral("h1+h3"));
      // Preset 2 replaces the wrong own text; OK then keeps preset 2's expression.
      test::clickControl(dialog, kCtlPreset2);
      QLineEdit* box = control<QLineEdit>(dialog, kCtlOwnFormatBox);
      QVERIFY(!box->isEnabled());
      QVERIFY(box->text().isEmpty());
      QVERIFY(statusText(dialog).isEmpty());
      test::clickControl(dialog, kCtlOk);
    });
    dialog.runModal();
    QCOMPARE(dialog.format().presetControl, kCtlPreset2);
    QCOMPARE(dialog.format().expression, kPreset2);
  }

  void cancelRestoresTheOpening_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("Cancel button") << 0;
    QTest::newRow("Escape key") << 1;
    QTest::newRow("close box") << 2;
  }

  void cancelRestoresTheOpening() {
    QFETCH(int, way);
    CClockDlg dialog(module());
    whenOpen(dialog, [&] {
      test::clickControl(dialog, kCtlPreset2);
      // The choice follows the click at once, before OK or Cancel.
      QCOMPARE(dialog.format().presetControl, kCtlPreset2);
      if (way == 0) test::clickControl(dialog, kCtlCancel);
      if (way == 1) QTest::keyClick(&dialog, Qt::Key_Escape);
      if (way == 2) dialog.close();
      QVERIFY(!dialog.isVisible());
    });
    // All three ways reject the dialog and restore the opening's preset 1 and its expression.
    QCOMPARE(dialog.runModal(), int(QDialog::Rejected));
    QCOMPARE(dialog.format().presetControl, kCtlPreset1);
    QCOMPARE(dialog.format().expression, kPreset1);
  }

  void formatsHandedInOpenWithTheirChoice_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("checked");
    QTest::addColumn<QString>("boxText");
    QTest::newRow("own format") << QString::fromStdString(kOwn) << kOwnFormatControl
                                << QString::fromStdString(kOwn);
    QTest::newRow("second preset") << QString::fromStdString(kPreset2) << kCtlPreset2 << QString();
  }

  void formatsHandedInOpenWithTheirChoice() {
    QFETCH(QString, stored);
    QFETCH(int, checked);
    QFETCH(QString, boxText);
    CClockDlg dialog(module());
    // fromExpression matches the stored text against the time presets: kPreset2 maps to preset 2,
    // and kOwn to own format, shown in the box.
    dialog.setFormat(FormatSetting::fromExpression(stored.toStdString(), timePresets()));
    QCOMPARE(dialog.format().presetControl, checked);
    whenOpen(dialog, [&] {
      QVERIFY(control<QRadioButton>(dialog, checked)->isChecked());
      QCOMPARE(control<QLineEdit>(dialog, kCtlOwnFormatBox)->isEnabled(),
               checked == kOwnFormatControl);
      QCOMPARE(control<QLineEdit>(dialog, kCtlOwnFormatBox)->text(), boxText);
      QVERIFY(statusText(dialog).isEmpty());
    });
    dialog.runModal();
    // Opening and closing leave the handed-in expression as it was.
    QCOMPARE(dialog.format().expression, stored.toStdString());
  }
};

// The call runs during static initialisation; the bool only carries its result and is never read.
[[maybe_unused]] const bool kRegistered = test::registerQtTest<ClockDialogTest>();

}  // namespace
}  // namespace k36::ui

#include "clock_dialog_test.moc"
