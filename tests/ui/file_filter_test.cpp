// File dialog filters in Qt's form.
#include "ui/file_filter.h"

#include <QtTest>

#include "qt_test_registry.h"

namespace k36::ui {
namespace {

class FileFilterTest : public QObject {
  Q_OBJECT

 private slots:
  void convertsEachPair_data() {
    QTest::addColumn<QByteArray>("filter");  // Windows-1252
    QTest::addColumn<QStringList>("expected");
    // Each filter is description and patterns separated by bars; ";" between patterns becomes a
    // space inside the parentheses.
    QTest::newRow("imprint files")
        << QByteArray("File (.pce)|*.pce|") << QStringList({"File (.pce) (*.pce)"});
    QTest::newRow("two pairs, several patterns")
        << QByteArray("Abdrucke|*.pce;*.pcr|Alle|*.*|")
        << QStringList({"Abdrucke (*.pce *.pcr)", "Alle (*.*)"});
    // The final bar is optional.
    QTest::newRow("no closing bar") << QByteArray("File|*.pce") << QStringList({"File (*.pce)"});
    // A description with no pattern after it gives no filter at all.
    QTest::newRow("description without patterns") << QByteArray("File|") << QStringList();
    QTest::newRow("empty") << QByteArray() << QStringList();
    // The byte \xE4 is read as Windows-1252 and must come out as ä.
    QTest::newRow("Windows-1252 description")
        << QByteArray("Datei (\xE4)|*.pce|") << QStringList({QStringLiteral("Datei (ä) (*.pce)")});
  }

  void convertsEachPair() {
    QFETCH(QByteArray, filter);
    QFETCH(QStringList, expected);
    // toStdString passes the raw bytes on, so the function itself does the Windows-1252 decoding.
    QCOMPARE(qtNameFilters(filter.toStdString()), expected);
  }
};

// Registration runs at static initialisation; the flag itself is never read.
[[maybe_unused]] const bool kRegistered = test::registerQtTest<FileFilterTest>();

}  // namespace
}  // namespace k36::ui

#include "file_filter_test.moc"
