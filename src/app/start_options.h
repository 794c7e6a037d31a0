// The window program's command line: --help, --version, --language and the
// imprint set to open.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace k36 {

struct StartOptions {
  std::string language;                  // "de", "en", "fr", "es"; empty: the user's
  std::vector<std::string> uiLanguages;  // the user's interface languages, best first
  QString file;                          // the imprint set to open after start-up; empty: none
};

inline constexpr int kExitUsage = 2;

// Reads arguments (program name first) into options. Answers --help and
// --version on stdout and a usage error on stderr itself; then gives the exit
// status the program ends with (0 or kExitUsage). Nothing when it runs.
std::optional<int> readStartOptions(const QStringList& arguments, StartOptions& options);

}  // namespace k36
