// Start-up: command line, language module, splash, main window.
#include "app/application.h"

#include <QDir>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <optional>

#include "app/port_environment.h"
#include "app/splash.h"
#include "app/start_measurement.h"
#include "k36_version.h"
#include "language/language_module.h"
#include "platform/single_instance.h"
#include "platform/user_folders.h"
#include "ui/main_window.h"

namespace k36 {
namespace {

// Qt's own texts (file dialog, standard buttons) in the module's language,
// where the system has them.
void loadQtTranslations(QApplication& app, const QString& languageCode) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // The translator is a child of the application, so it lives as long as the application. When
  // loading fails it is deleted at once rather than left as an unused child.
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_") + languageCode, folder)) {
    QApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

CMyK36VodexApp::CMyK36VodexApp(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationVersion(QString::fromLatin1(kVersion));
}

QStringList CMyK36VodexApp::moduleFolders(const QString& programFolder) {
  // The program folder comes first. For example, "/opt/k36/bin" also yields
  // "/opt/k36/share/k36-vodex-easy" once cleanPath folds the "..".
  return {programFolder,
          QDir::cleanPath(programFolder + QStringLiteral("/../share/k36-vodex-easy"))};
}

int CMyK36VodexApp::run(const StartOptions& options) {
  // The start-up benchmark times the window alone, without the splash's 2 s.
  const auto measurement = StartMeasurement::fromEnvironment();
  // The measurement object lives until the full run returns, so its event filter stays installed
  // while the main window opens.
  return run(moduleFolders(applicationDirPath()), options, !measurement);
}

int CMyK36VodexApp::run(const QString& moduleFolder, bool showSplash) {
  return run(QStringList{moduleFolder}, StartOptions(), showSplash);
}

int CMyK36VodexApp::run(const QStringList& moduleFolders, const StartOptions& options,
                        bool showSplash) {
  const std::optional<LanguageModule> module = LanguageModule::loadPreferred(
      moduleFolders, moduleOrder(options.language, options.uiLanguages));
  // With no usable module there is no language to use yet, so the message is a fixed text, and the
  // program ends with 1 once the box closes.
  if (!module) {
    QMessageBox box(QMessageBox::NoIcon, QString(), QString::fromLatin1(kNoModuleText));
    box.exec();
    return 1;
  }
  loadQtTranslations(*this, module->languageCode());
  if (showSplash) {
    CKalvorLogo logo(*module);
    logo.exec();
  }
  platform::SystemUserFolders folders;
  const ui::WindowPlaces places{folders, platform::runtimeFolder(), portRootsFromEnvironment()};
  ui::CMyK36VodexDlg window(*module, places);
  // When the window does not open, the program ends with 0 without entering its loop.
  if (!window.openWindow()) return 0;
  if (!options.file.isEmpty()) {
    // Its messages, if any, belong over the window.
    window.show();
    window.openImprintsFrom(options.file);
  }
  // exec blocks until the main window closes, and only then does run return.
  window.exec();
  return 0;
}

}  // namespace k36
