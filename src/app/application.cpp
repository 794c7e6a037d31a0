// Start-up: language module, splash, main window.
#include "app/application.h"

#include <QMessageBox>
#include <optional>

#include "app/splash.h"
#include "app/start_measurement.h"
#include "language/language_module.h"
#include "ui/main_window.h"

namespace k36 {

CMyK36VodexApp::CMyK36VodexApp(int& argc, char** argv) : QApplication(argc, argv) {}

int CMyK36VodexApp::run() {
  // The start-up benchmark times the window alone, without the splash's 2 s.
  const auto measurement = StartMeasurement::fromEnvironment();
  return run(applicationDirPath(), !measurement);
}

int CMyK36VodexApp::run(const QString& moduleFolder, bool showSplash) {
  const std::optional<LanguageModule> module = LanguageModule::loadFirst(moduleFolder);
  if (!module) {
    // Without a module there is no text in any language but this one.
    QMessageBox box(QMessageBox::NoIcon, QString(), QString::fromLatin1(kNoModuleText));
    box.exec();
    return 1;
  }
  if (showSplash) {
    CKalvorLogo logo(*module);
    logo.exec();
  }
  ui::CMyK36VodexDlg window(*module);
  if (window.openWindow()) window.exec();
  return 0;
}

}  // namespace k36
