// The allowed-characters dialog shows exactly the characters a text element
// may hold, in every language module.
#include "ui/text_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QtTest>
#include <string>

#include "dialog_fixture.h"
#include "model/cp1252.h"
#include "model/text_element.h"
#include "qt_test_registry.h"
#include "shared/string_ids.h"

namespace k36::ui {
namespace {

using test::control;
using test::whenOpen;

// A QSet drops order and duplicates, so the blanks between signs count as a single blank
// character.
QSet<QChar> charactersOf(const QString& text) {
  QSet<QChar> characters;
  for (const QChar character : text) characters.insert(character);
  return characters;
}

QSet<QChar> allowedCharacters() {
  // textCharacterSet() holds single-byte Windows-1252 text; it is converted to UTF-8 before
  // QString reads it, so that characters outside ASCII keep their identity.
  const std::string utf8 = cp1252ToUtf8(textCharacterSet());
  return charactersOf(QString::fromUtf8(utf8.c_str()));
}

class TextDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheTextCharacterSet_data() {
    QTest::addColumn<QString>("moduleFile");
    // One row for each language module file, so the check runs once for every module.
    for (const char* file : {"Deutsch.rcc", "Englisch.rcc", "Franzoesisch.rcc", "Spanisch.rcc"})
      QTest::newRow(file) << QString::fromLatin1(file);
  }

  // The signs line separates its signs by blanks; the blank is one of the
  // characters too, so the lines together hold the set and nothing else.
  void showsTheTextCharacterSet() {
    QFETCH(QString, moduleFile);
    const test::TempDir dir;
    const std::optional<LanguageModule> module =
        test::moduleFrom(moduleFile.toLatin1().constData(), dir);
    QVERIFY(module);
    CTextDlg dialog(*module);
    QString shown;
    for (const int line : {9901, 9902, 9903, 9904}) shown += control<QLabel>(dialog, line)->text();
    // Set equality fails both for a missing character and for an extra one.
    QCOMPARE(charactersOf(shown), allowedCharacters());
  }

  void germanLayout() {
    const std::optional<LanguageModule> module = test::germanModule();
    QVERIFY(module);
    CTextDlg dialog(*module);
    QCOMPARE(dialog.size(), QSize(293, 270));
    QCOMPARE(control<QGroupBox>(dialog, 1173)->title(), QStringLiteral("Erlaubte Zeichen"));
    QCOMPARE(control<QLabel>(dialog, 9903)->text(), QStringLiteral("+ - * . , : $ & / @ € £ ¥"));
    QCOMPARE(control<QLabel>(dialog, 9904)->text(), QStringLiteral("ÁÄÀÅÆÇÉÈÊÍÑÓÖØÚÜ "));
    // The title is set before runModal, and the window title checked inside whenOpen comes from
    // it.
    dialog.setTitle(module->text(kStrTitleText));
    whenOpen(dialog, [&] {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Erlaubte Zeichen Text"));
      // Clicking control 1 ends the dialog, and runModal then returns Accepted.
      test::clickControl(dialog, 1);
    });
    QCOMPARE(dialog.runModal(), int(QDialog::Accepted));
  }
};

[[maybe_unused]] const bool kRegistered = test::registerQtTest<TextDialogTest>();

}  // namespace
}  // namespace k36::ui

#include "text_dialog_test.moc"
