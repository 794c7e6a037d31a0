// The application object: the language module, the splash, the main window.
#pragma once

#include <QApplication>
#include <QString>

namespace k36 {

// Runs the program once: the first language module of a folder that loads,
// the splash, then the main window until it closes.
class CMyK36VodexApp : public QApplication {
 public:
  // The text shown when no language module loads.
  static constexpr const char* kNoModuleText = "Language-DLL '*.dll' not found";

  CMyK36VodexApp(int& argc, char** argv);

  // The modules beside the executable, with the splash.
  int run();
  // 0 once the main window has run or ended at its opening; 1 when no
  // language module could be loaded, which the user has been told.
  int run(const QString& moduleFolder, bool showSplash);
};

}  // namespace k36
