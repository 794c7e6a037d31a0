// The application object: the language module, the splash, the main window.
#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>

#include "app/start_options.h"

namespace k36 {

// Runs the program once: the language module, the splash, then the main
// window until it closes.
class CMyK36VodexApp : public QApplication {
 public:
  CMyK36VodexApp(int& argc, char** argv);

  // As main() runs it: the modules beside the executable or in its installed
  // share folder, the splash.
  int run(const StartOptions& options);
  // The first module of folder in the fixed order, default options.
  int run(const QString& moduleFolder, bool showSplash);
  // 0 once the main window has run or ended at its opening; 1 when no
  // language module could be loaded, which the user has been told.
  int run(const QStringList& moduleFolders, const StartOptions& options, bool showSplash);

  // The folders the installed or built program finds its modules in.
  static QStringList moduleFolders(const QString& programFolder);
};

}  // namespace k36
