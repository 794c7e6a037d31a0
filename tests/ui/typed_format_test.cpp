// Typed own formats: the bytes the check reads, and the verdict shown in the
// characters the user typed.
#include "ui/typed_format.h"

#include <QtTest>

#include "model/string_table.h"
#include "qt_test_registry.h"

namespace k36::ui {
namespace {

class TypedFormatTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row pairs typed text with the bytes the check should read, exactly one byte for each
  // typed character.
  void oneByteForEachCharacter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ASCII") << "h1+h2" << QByteArray("h1+h2");
    QTest::newRow("euro sign") << QStringLiteral("\"€\"") << QByteArray("\"\x80\"");
    // A character that has no Windows-1252 form becomes 0x1A. The literal is split so that the
    // escape does not also take the "1" as a hex digit.
    QTest::newRow("no Windows-1252 form") << QStringLiteral("h→1")
                                          << QByteArray(
                                                 "h\x1A"
                                                 "1");
    // The emoji takes two UTF-16 code units in QString but still gives a single 0x1A byte, so the
    // check counts characters, not code units.
    QTest::newRow("beyond 16 bits") << QStringLiteral("\U0001F600h") << QByteArray("\x1Ah");
  }

  void oneByteForEachCharacter() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(TypedFormat(typed).checkBytes()), bytes);
  }

  void statusQuotesWhatWasTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("status");
    QTest::newRow("accepted") << "h1+h2" << QString();
    QTest::newRow("incomplete") << "h1+h" << QStringLiteral("unvollständig");
    // The verdict quotes text from the fault onward, taken from the typed characters and not from
    // the substitute bytes that were checked.
    QTest::newRow("foreign character in a literal")
        << QStringLiteral("h1+\"→\"") << QStringLiteral("→\" - ist falsch!");
    QTest::newRow("foreign character after the fault")
        << QStringLiteral("h1+h3→") << QStringLiteral("3→ - ist falsch!");
    // Seven foreign characters are typed, but the quote is cut to five of them before " - ist
    // falsch!".
    QTest::newRow("foreign characters cut to five")
        << QStringLiteral("→→→→→→→") << QStringLiteral("→→→→→ - ist falsch!");
    QTest::newRow("beyond 16 bits")
        << QStringLiteral("\U0001F600") << QStringLiteral("\U0001F600 - ist falsch!");
  }

  void statusQuotesWhatWasTyped() {
    QFETCH(QString, typed);
    QFETCH(QString, status);
    const StringTable strings = StringTable::german();
    // The model judges the bytes; statusText then maps its status line back onto what the user
    // typed, using the German strings.
    FormatDialogModel model(FormatKind::Time);
    const TypedFormat format(typed);
    model.ownFormatEdited(format.checkBytes());
    QCOMPARE(format.statusText(model.statusLine(), strings), status);
  }
};

[[maybe_unused]] const bool kRegistered = test::registerQtTest<TypedFormatTest>();

}  // namespace
}  // namespace k36::ui

#include "typed_format_test.moc"
