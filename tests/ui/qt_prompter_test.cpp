// The prompter's message boxes and file dialogs, answered while they are open.
#include "ui/qt_prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "dialog_fixture.h"
#include "qt_test_registry.h"

// Registers MessageKind with Qt's meta-type system so QTest::addColumn<MessageKind> and QFETCH can
// store and read it in the data rows below.
Q_DECLARE_METATYPE(k36::MessageKind)

namespace k36::ui {
namespace {

// Runs check on the modal dialog the prompter shows next, then lets the
// check's own answer stand, or cancels when it left the dialog open.
template <class Dialog>
void whenShown(std::function<void(Dialog&)> check) {
  // The zero-delay timer fires only once the event loop runs, which happens inside the modal loop
  // the prompter call starts, so whenShown must be called before that call.
  QTimer::singleShot(0, [check = std::move(check)] {
    // If the active modal widget is of another type, qobject_cast gives null and QVERIFY returns
    // from the lambda before check runs.
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    check(*dialog);
    // When check returned early, for example on a failed QCOMPARE, rejecting ends the modal loop
    // so the prompter call returns instead of hanging.
    if (dialog->isVisible()) dialog->reject();
  });
}

FileDialogRequest openRequest(const std::string& fileName) {
  FileDialogRequest request;
  // The literal is split because a hex escape consumes every hex digit that follows; written as
  // one piece, the escape would also take the "ff".
  request.title =
      "Abdrucke \xF6"
      "ffnen";
  request.fileName = fileName;
  // The request uses the "description|pattern|" form; the open test expects the prompter to turn
  // it into Qt's "File (.pce) (*.pce)".
  request.filter = "File (.pce)|*.pce|";
  request.defaultExtension = "pce";
  // mustExist is expected to give the ExistingFile mode checked in the open test, so the file
  // chosen there has to exist.
  request.mustExist = true;
  return request;
}

class QtPrompterTest : public test::GermanModuleTest {
  Q_OBJECT

 private slots:
  // Each row pairs a MessageKind with the QMessageBox icon it should show, stored as int so
  // QCOMPARE can compare it directly.
  void messageShowsTheKindsIcon_data() {
    QTest::addColumn<MessageKind>("kind");
    QTest::addColumn<int>("icon");
    QTest::newRow("error") << MessageKind::Error << int(QMessageBox::Critical);
    QTest::newRow("warning") << MessageKind::Warning << int(QMessageBox::Warning);
    QTest::newRow("information") << MessageKind::Information << int(QMessageBox::Information);
  }

  void messageShowsTheKindsIcon() {
    QFETCH(MessageKind, kind);
    QFETCH(int, icon);
    QtPrompter prompter(nullptr, module());
    // shown stays false if no box opens, so the final QVERIFY catches a message call that returns
    // without showing anything.
    bool shown = false;
    whenShown<QMessageBox>([&](QMessageBox& box) {
      shown = true;
      QCOMPARE(int(box.icon()), icon);
      QCOMPARE(box.windowTitle(), QStringLiteral("Fehler"));
      // The text is passed in as single-byte escapes and must come back as this Unicode text, so
      // the conversion is checked as well as the icon.
      QCOMPARE(box.text(), QStringLiteral("Der Abdruck 27  ist beschädigt!"));
      QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("&OK"));
      // Accepting closes the box, so the reject in whenShown is skipped and message returns
      // normally.
      box.accept();
    });
    prompter.message(kind,
                     "Der Abdruck 27  ist besch\xE4"
                     "digt!",
                     "Fehler");
    QVERIFY(shown);
  }

  void openDialogIsBuiltFromTheRequest() {
    const test::TempDir dir;
    const std::string chosen = dir.file("M\xC3\xBCller.pce");
    // The file must exist because mustExist makes the dialog ExistingFile, which would not accept
    // a missing name.
    test::writeFile(chosen, "");
    QtPrompter prompter(nullptr, module());
    whenShown<QFileDialog>([&](QFileDialog& dialog) {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Abdrucke öffnen"));
      QCOMPARE(dialog.nameFilters(), QStringList({"File (.pce) (*.pce)"}));
      QCOMPARE(dialog.defaultSuffix(), QStringLiteral("pce"));
      QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
      QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
      // last.pce is never written, yet the dialog still opens in its directory, so the start
      // folder comes from the request's path even when that file is absent.
      QCOMPARE(dialog.directory().absolutePath(), QString::fromStdString(dir.path()));
      dialog.selectFile(QString::fromUtf8(chosen.c_str()));
      // The cast reaches accept through QDialog's public interface; the call is virtual, so
      // QFileDialog's own accept handling still runs.
      static_cast<QDialog&>(dialog).accept();
    });
    compareChosen(prompter.chooseOpenFile(openRequest(dir.file("last.pce"))), chosen);
  }

  void saveDialogReplacesWithoutAsking() {
    const test::TempDir dir;
    const std::string chosen = dir.file("set.pce");
    // The target already exists, so without DontConfirmOverwrite a confirmation box would appear
    // that nothing here answers.
    test::writeFile(chosen, "old");
    FileDialogRequest request = openRequest(chosen);
    request.title = "Abdrucke speichern";
    request.defaultExtension.clear();
    request.mustExist = false;
    QtPrompter prompter(nullptr, module());
    whenShown<QFileDialog>([&](QFileDialog& dialog) {
      QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
      QCOMPARE(dialog.fileMode(), QFileDialog::AnyFile);
      QVERIFY(dialog.testOption(QFileDialog::DontConfirmOverwrite));
      QVERIFY(dialog.defaultSuffix().isEmpty());
      static_cast<QDialog&>(dialog).accept();
    });
    compareChosen(prompter.chooseSaveFile(request), chosen);
  }

  void cancelledDialogChoosesNothing() {
    QtPrompter prompter(nullptr, module());
    whenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    // An empty file name is passed; after the reject, the prompter must return an empty optional.
    QVERIFY(!prompter.chooseOpenFile(openRequest(std::string())));
  }

 private:
  // Paths come back as the file system's bytes.
  static void compareChosen(const std::optional<std::string>& answer, const std::string& expected) {
    QVERIFY(answer);
    // Comparing raw bytes means an encoding change in the returned path fails even if it would
    // decode to similar text.
    QCOMPARE(QByteArray::fromStdString(*answer), QByteArray::fromStdString(expected));
  }
};

// Running at static initialization adds the class to qtTests() before main runs every registered
// class; the bool itself is never read.
[[maybe_unused]] const bool kRegistered = test::registerQtTest<QtPrompterTest>();

}  // namespace
}  // namespace k36::ui

#include "qt_prompter_test.moc"
