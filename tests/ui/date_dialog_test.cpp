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
#include "model/string_ids.h"
#include "qt_test_registry.h"

namespace k36::ui {
namespace {

using test::control;
using test::whenOpen;

const std::vector<std::pair<int, QString>> kChoices = {
    {1123, "TT.MM.JJJJ"},   {1124, "JJJJ-MM-TT"}, {1138, "TT.MMMM JJJJ "},
    {1139, "MMMM TT JJJJ"}, {1140, "TT.MM.JJ"},   {1141, "JJ-MM-TT"},
    {1142, "TT.MMMM JJ "},  {1143, "MMMM TT JJ"}, {1125, "Eigenes Format"},
};

std::vector<int> checkedChoices(const QDialog& dialog) {
  std::vector<int> checked;
  for (const auto& [number, caption] : kChoices)
    if (control<QRadioButton>(dialog, number)->isChecked()) checked.push_back(number);
  return checked;
}

class DateDialogTest : public test::GermanModuleTest {
  Q_OBJECT

 private slots:
  void choicesRunDownTheDialogInPresetOrder() {
    CDateDlg dialog(module());
    QCOMPARE(dialog.size(), QSize(360, 371));
    int previousTop = -1;
    for (const auto& [number, caption] : kChoices) {
      const QRadioButton* button = control<QRadioButton>(dialog, number);
      QVERIFY(button);
      QCOMPARE(button->text(), caption);
      QVERIFY(button->y() > previousTop);
      previousTop = button->y();
    }
    QCOMPARE(control<QLabel>(dialog, 9901)->text(),
             QStringLiteral("Bsp. d1+d2+\"/\"+mo1+mo2+\"/\"+y1+y2+y3+y4"));
  }

  void exactlyOneChoiceStaysChecked() {
    CDateDlg dialog(module());
    whenOpen(dialog, [&] {
      QCOMPARE(checkedChoices(dialog), std::vector<int>{1123});
      for (const int number : {1139, 1125, 1141, 1125, 1143}) {
        test::clickControl(dialog, number);
        QCOMPARE(checkedChoices(dialog), std::vector<int>{number});
      }
      test::clickControl(dialog, 1);
    });
    dialog.runModal();
    QCOMPARE(dialog.choice(), 1143);
  }

  void ownDateFormatIsCheckedAsADate_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("choice");
    QTest::newRow("trailing join after a group") << "d1+d2+" << QString() << 1125;
    QTest::newRow("year group unfinished") << "y1+y2" << QStringLiteral("unvollständig") << 1123;
    QTest::newRow("time token") << "h1+h2"
                                << "h1+h2 - ist falsch!" << 1123;
  }

  void ownDateFormatIsCheckedAsADate() {
    QFETCH(QString, typed);
    QFETCH(QString, status);
    QFETCH(int, choice);
    CDateDlg dialog(module());
    whenOpen(dialog, [&] {
      test::clickControl(dialog, 1125);
      test::typeText(control<QLineEdit>(dialog, 1126), typed);
      QCOMPARE(control<QLabel>(dialog, 1174)->text(), status);
      test::clickControl(dialog, 1);
    });
    dialog.runModal();
    QCOMPARE(dialog.choice(), choice);
  }

  // Date 1 and date 2 share one dialog; only the title tells them apart.
  void bothDatesShareOneFormat() {
    CDateDlg dialog(module());
    dialog.setTitle(module().text(kStrTitleDate2));
    whenOpen(dialog, [&] {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Eigenschaften Datum 2"));
      test::clickControl(dialog, 1140);
      test::clickControl(dialog, 1);
    });
    dialog.runModal();
    dialog.setTitle(module().text(kStrTitleDate1));
    whenOpen(dialog, [&] {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Eigenschaften Datum 1"));
      QCOMPARE(checkedChoices(dialog), std::vector<int>{1140});
      test::clickControl(dialog, 1);
    });
    dialog.runModal();
    QCOMPARE(dialog.currentFormat(), std::string("d1+d2+\".\"+mo1+mo2+\".\"+y3+y4"));
  }
};

[[maybe_unused]] const bool kRegistered = test::registerQtTest<DateDialogTest>();

}  // namespace
}  // namespace k36::ui

#include "date_dialog_test.moc"
