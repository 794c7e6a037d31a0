// The program's entry point. The command line is read before the window
// system is touched, so --help and --version work without a display.
#include <QFile>

#include "app/application.h"
#include "app/start_options.h"
#include "platform/command_line.h"

int main(int argc, char** argv) {
  // A file named on the command line keeps every character of its path, on
  // Windows too, where argv would hold it in the code page.
  QStringList arguments{QFile::decodeName(argc > 0 ? argv[0] : "")};
  for (const std::string& argument : k36::platform::commandLineArguments(argc, argv))
    arguments << QFile::decodeName(argument.c_str());
  k36::StartOptions options;
  if (const std::optional<int> end = k36::readStartOptions(arguments, options)) return *end;
  k36::CMyK36VodexApp app(argc, argv);
  return app.run(options);
}
