// Runs every registered Qt Test class in one QApplication, on the offscreen
// platform unless the caller chose another, with the user's cache folder (where
// help pages are copied) and home folder in a temporary folder.
#include <QApplication>
#include <QByteArray>
#include <QtTest>

#include "qt_test_registry.h"
#include "support/temp_dir.h"

namespace k36::test {

std::vector<QtTestFactory>& qtTests() {
  static std::vector<QtTestFactory> tests;
  return tests;
}

}  // namespace k36::test

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const k36::test::TempDir home;
  qputenv("HOME", QByteArray::fromStdString(home.path()));
  qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(home.file("cache")));
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  QApplication app(argc, argv);
  int failed = 0;
  for (const k36::test::QtTestFactory factory : k36::test::qtTests()) {
    const std::unique_ptr<QObject> test = factory();
    if (QTest::qExec(test.get(), argc, argv) != 0) ++failed;
  }
  return failed == 0 ? 0 : 1;
}
