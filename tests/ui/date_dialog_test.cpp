// The date dialog: its nine choices, one object for both dates, and the date
// check of the own-format box.
#include "ui/date_dialog.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <utility>
#include <vector>

#include "dialog_fixture.h"
#include "qt_test_registry.h"
#include "shared/string_ids.h"

namespace k36::ui {
namespace {

using test::control;
using test::whenOpen;

// The nine radio choices and their captions in top-to-bottom order; checkedChoices and the layout
// test walk this list. The trailing spaces in the third and seventh captions are part of the
// expected text.
const std::vector<std::pair<int, QString>> kChoices = {
    {kCtlPreset1, "TT.MM.JJJJ"},
    {kCtlPreset2, "JJJJ-MM-TT"},
    {kCtlPreset3, "TT.MMMM JJJJ "},
    {kCtlPreset4, "MMMM TT JJJJ"},
    {kCtlPreset5, "TT.MM.JJ"},
    {kCtlPreset6, "JJ-MM-TT"},
    {kCtlPreset7, "TT.MMMM JJ "},
    {kCtlPreset8, "MMMM TT JJ"},
    {kOwnFormatControl, "Eigenes Format"},
};

// Control numbers of the checked choices, in kChoices order; a list of one means the choices
// stayed exclusive.
std::vector<int> checkedChoices(const QDialog& dialog) {
  std::vector<int> checked;
  for (const auto& [number, caption] : kChoices)
    if (control<QRadioButton>(dialog, number)->isChecked()) checked.push_back(number);
  return checked;
}

// Each slot builds its own dialog from the German module, so no state carries over between slots
// except within bothDatesShareOneFormat.
class DateDialogTest : public test::GermanModuleTest {
  Q_OBJECT

 private slots:
  void choicesRunDownTheDialogInPresetOrder() {
    CDateDlg dialog(module());
    // previousTop starts at -1, so a first button at y 0 still passes the strictly-increasing
    // check.
    QCOMPARE(dialog.size(), QSize(360, 371));
    int previousTop = -1;
    for (const auto& [number, caption] : kChoices) {
      const QRadioButton* button = control<QRadioButton>(dialog, number);
      QVERIFY(button);
      QCOMPARE(button->text(), caption);
      QVERIFY(button->y() > previousTop);
      previousTop = button->y();
    }
    // The own-format example joins tokens with "+", the same notation that format().expression
    // returns.
    QCOMPARE(control<QLabel>(dialog, kCtlFormatExample)->text(),
             QStringLiteral("Bsp. d1+d2+\"/\"+mo1+mo2+\"/\"+y1+y2+y3+y4"));
  }

  // Preset 1 is checked on opening. The clicks switch to the own format twice, between presets, so
  // leaving it and coming back must also leave one check. After OK, the last click, preset 8, is
  // stored in the format.
  void exactlyOneChoiceStaysChecked() {
    CDateDlg dialog(module());
    // The checks run inside the modal loop that runModal starts below, and clicking OK is what
    // returns from it.
    whenOpen(dialog, [&] {
      QCOMPARE(checkedChoices(dialog), std::vector<int>{kCtlPreset1});
      for (const int number :
           {kCtlPreset4, kOwnFormatControl, kCtlPreset6, kOwnFormatControl, kCtlPreset8}) {
        test::clickControl(dialog, number);
        QCOMPARE(checkedChoices(dialog), std::vector<int>{number});
      }
      test::clickControl(dialog, kCtlOk);
    });
    dialog.runModal();
    QCOMPARE(dialog.format().presetControl, kCtlPreset8);
  }

  // Each row gives the typed text, the status label expected after typing, and the choice the
  // dialog ends with. A trailing join after a complete day group leaves the status empty and keeps
  // the own format. An unfinished year group or a time token gets a status and ends on preset 1.
  void ownDateFormatIsCheckedAsADate_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("choice");
    QTest::newRow("trailing join after a group") << "d1+d2+" << QString() << kOwnFormatControl;
    QTest::newRow("year group unfinished")
        << "y1+y2" << QStringLiteral("unvollständig") << kCtlPreset1;
    QTest::newRow("time token") << "h1+h2"
                                << "h1+h2 - ist falsch!" << kCtlPreset1;
  }

  // The status label is read while the dialog is still open, straight after typing and before OK.
  void ownDateFormatIsCheckedAsADate() {
    QFETCH(QString, typed);
    QFETCH(QString, status);
    QFETCH(int, choice);
    CDateDlg dialog(module());
    whenOpen(dialog, [&] {
      test::clickControl(dialog, kOwnFormatControl);
      test::typeText(control<QLineEdit>(dialog, kCtlOwnFormatBox), typed);
      QCOMPARE(control<QLabel>(dialog, kCtlFormatStatus)->text(), status);
      test::clickControl(dialog, kCtlOk);
    });
    dialog.runModal();
    QCOMPARE(dialog.format().presetControl, choice);
  }

  // Date 1 and date 2 share one dialog; only the title tells them apart.
  void bothDatesShareOneFormat() {
    CDateDlg dialog(module());
    dialog.setTitle(module().text(kStrTitleDate2));
    whenOpen(dialog, [&] {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Eigenschaften Datum 2"));
      test::clickControl(dialog, kCtlPreset5);
      test::clickControl(dialog, kCtlOk);
    });
    dialog.runModal();
    // The same object, reopened under the date 1 title, still has preset 5 checked, so the choice
    // belongs to the object and not to the title.
    dialog.setTitle(module().text(kStrTitleDate1));
    whenOpen(dialog, [&] {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Eigenschaften Datum 1"));
      QCOMPARE(checkedChoices(dialog), std::vector<int>{kCtlPreset5});
      test::clickControl(dialog, kCtlOk);
    });
    dialog.runModal();
    // Preset 5's expression: two day digits, ".", two month digits, ".", and the last two year
    // digits.
    QCOMPARE(dialog.format().expression, std::string("d1+d2+\".\"+mo1+mo2+\".\"+y3+y4"));
  }
};

// Registration runs during static initialization and adds the class to the Qt test registry; the
// flag itself is never read.
[[maybe_unused]] const bool kRegistered = test::registerQtTest<DateDialogTest>();

}  // namespace
}  // namespace k36::ui

#include "date_dialog_test.moc"
