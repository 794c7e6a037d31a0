// The program's entry point. The command line is read before the window
// system is touched, so --help and --version work without a display.
#include "app/application.h"
#include "app/start_options.h"

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  k36::StartOptions options;
  if (const std::optional<int> end = k36::readStartOptions(arguments, options)) return *end;
  k36::CMyK36VodexApp app(argc, argv);
  return app.run(options);
}
