// The numbering dialog: its length list, the length taken at once, and a
// Cancel that does not take it back.
#include "ui/numbering_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "dialog_fixture.h"
#include "qt_test_registry.h"
#include "shared/string_ids.h"

namespace k36::ui {
namespace {

using test::control;
using test::whenOpen;

QComboBox* lengthList(const QDialog& dialog) {
  return control<QComboBox>(dialog, 1257);
}

class NumberingDialogTest : public test::GermanModuleTest {
  Q_OBJECT

 private slots:
  void listsTheLengthsOneToEight() {
    CNumDlg dialog(module());
    QCOMPARE(dialog.size(), QSize(209, 163));
    QComboBox* list = lengthList(dialog);
    QCOMPARE(list->count(), 8);
    for (int index = 0; index < 8; ++index)
      QCOMPARE(list->itemText(index), QString::number(index + 1));
    QCOMPARE(control<QLabel>(dialog, kCtlNumberingLengthCaption)->text(), QStringLiteral("Länge"));
  }

  void opensAtTheCurrentLength() {
    CNumDlg dialog(module());
    dialog.setTitle(module().text(kStrTitleNumbering));
    NumberingFormat format;
    format.applyNumberingFormat("NNN", "n6+n7+n8");
    dialog.setFormat(format);
    whenOpen(dialog, [&] {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Eigenschaften Numeroteur"));
      QCOMPARE(lengthList(dialog)->currentText(), QStringLiteral("3"));
    });
    dialog.runModal();
    QCOMPARE(dialog.format().numberingExpression(), std::string("n6+n7+n8"));
  }

  // From the default six digits two steps up is "4"; Cancel keeps it.
  void aSelectedLengthOutlivesCancel() {
    CNumDlg dialog(module());
    whenOpen(dialog, [&] {
      QCOMPARE(lengthList(dialog)->currentText(), QStringLiteral("6"));
      QTest::keyClick(lengthList(dialog), Qt::Key_Up);
      QTest::keyClick(lengthList(dialog), Qt::Key_Up);
      QCOMPARE(lengthList(dialog)->currentText(), QStringLiteral("4"));
      QCOMPARE(dialog.format().numberingExpression(), std::string("n5+n6+n7+n8"));
      test::clickControl(dialog, kCtlCancel);
    });
    QCOMPARE(dialog.runModal(), int(QDialog::Rejected));
    QCOMPARE(dialog.format().numberingExpression(), std::string("n5+n6+n7+n8"));
    QCOMPARE(dialog.format().numberingTemplate(), std::string("NNNN"));
  }

  // Showing the list must not select anything: a format from hand-edited
  // settings stays until the user picks a length.
  void openingKeepsAHandWrittenFormat() {
    CNumDlg dialog(module());
    NumberingFormat format;
    format.applyNumberingFormat("NN", "n1+n2");
    dialog.setFormat(format);
    whenOpen(dialog, [&] { test::clickControl(dialog, kCtlOk); });
    QCOMPARE(dialog.runModal(), int(QDialog::Accepted));
    QCOMPARE(dialog.format().numberingExpression(), std::string("n1+n2"));
    QCOMPARE(dialog.format().numberingTemplate(), std::string("NN"));
  }
};

[[maybe_unused]] const bool kRegistered = test::registerQtTest<NumberingDialogTest>();

}  // namespace
}  // namespace k36::ui

#include "numbering_dialog_test.moc"
