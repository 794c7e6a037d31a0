// Help pages opened through the desktop's URL handler: the page of a context,
// and F1 and the help buttons of each dialog.
#include "ui/help.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QUrl>
#include <QtTest>
#include <functional>
#include <memory>

#include "dialog_fixture.h"
#include "qt_test_registry.h"
#include "shared/resource_ids.h"
#include "ui/clock_dialog.h"
#include "ui/date_dialog.h"
#include "ui/numbering_dialog.h"
#include "ui/text_dialog.h"

namespace k36::ui {
// Makes one of the dialogs, for a table of them.
using DialogMaker = std::function<std::unique_ptr<QDialog>(const LanguageModule&)>;
}  // namespace k36::ui

Q_DECLARE_METATYPE(k36::ui::DialogMaker)

namespace k36::ui {
namespace {

using test::control;

// Takes the place of the system browser for file URLs.
class UrlRecorder : public test::GermanModuleTest {
  Q_OBJECT

 public:
  UrlRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
  ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

  // The page names opened so far.
  QStringList pages;

 public slots:
  void open(const QUrl& url) {
    QVERIFY2(QFileInfo::exists(url.toLocalFile()), qPrintable(url.toString()));
    pages.append(QFileInfo(url.toLocalFile()).fileName());
  }
};

template <class Dialog>
DialogMaker maker() {
  return [](const LanguageModule& module) { return std::make_unique<Dialog>(module); };
}

class HelpTest : public test::GermanModuleTest {
  Q_OBJECT

 private slots:
  void opensThePageOfAContext() {
    UrlRecorder browser;
    openHelp(module(), kHelpStart);
    openHelp(module(), kHelpMainWindow);
    openHelp(module(), kHelpTime);
    QCOMPARE(browser.pages, QStringList({"index.html", "10100.html", "10302.html"}));
  }

  void dialogsOpenTheirOwnPage_data() {
    QTest::addColumn<DialogMaker>("make");
    QTest::addColumn<int>("helpButton");  // 0: the dialog has none
    QTest::addColumn<QString>("page");
    QTest::newRow("text") << maker<CTextDlg>() << 0 << "10301.html";
    QTest::newRow("time") << maker<CClockDlg>() << 1259 << "10302.html";
    QTest::newRow("date") << maker<CDateDlg>() << 1260 << "10303.html";
    QTest::newRow("numbering") << maker<CNumDlg>() << 0 << "10304.html";
  }

  void dialogsOpenTheirOwnPage() {
    QFETCH(DialogMaker, make);
    QFETCH(int, helpButton);
    QFETCH(QString, page);
    UrlRecorder browser;
    const std::unique_ptr<QDialog> dialog = make(module());
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    QTest::keyClick(dialog.get(), Qt::Key_F1);
    QCOMPARE(browser.pages, QStringList({page}));
    if (helpButton != 0) {
      QTest::mouseClick(control<QPushButton>(*dialog, helpButton), Qt::LeftButton);
      QCOMPARE(browser.pages, QStringList({page, page}));
    }
  }
};

[[maybe_unused]] const bool kRegistered = test::registerQtTest<HelpTest>();

}  // namespace
}  // namespace k36::ui

#include "help_test.moc"
