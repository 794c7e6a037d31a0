// Parsing the window program's command line.
#include "app/start_options.h"

#include <QCommandLineParser>
#include <QLocale>
#include <cstdio>

#include "k36_version.h"
#include "language/language_choice.h"

namespace k36 {
namespace {

// Converts to the local 8-bit encoding and flushes at once, so nothing waits in the stream's
// buffer.
void print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

// Read before the application object exists, the parser cannot know the
// program's name.
QString helpText(const QCommandLineParser& parser, const QString& name) {
  return parser.helpText().replace(QStringLiteral("<executable_name>"), name);
}

}  // namespace

// Checks run in a fixed order: parse errors, then --help, then --version, then --language, then
// the file count. So "--help --version" prints only the help and gives 0.
std::optional<int> readStartOptions(const QStringList& arguments, StartOptions& options) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Composes the imprints of the Marquetto K36 stamp, keeps them in imprint sets (.pce)\n"
      "and sends them to the stamp."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Prints this help and ends."));
  const QCommandLineOption version(QStringLiteral("version"),
                                   QStringLiteral("Prints the release and ends."));
  const QCommandLineOption language(
      QStringLiteral("language"),
      QStringLiteral("Speaks this language (de, en, fr or es) instead of the desktop's."),
      QStringLiteral("code"));
  parser.addOptions({help, version, language});
  parser.addPositionalArgument(QStringLiteral("file"),
                               QStringLiteral("An imprint set to open after start-up."),
                               QStringLiteral("[FILE.pce]"));
  const QString name = QStringLiteral("k36-vodex-easy");
  // This covers an unknown option or --language given without its code. The message, followed by
  // the whole help, goes to stderr, and the result is exit status 2.
  if (!parser.parse(arguments)) {
    print(stderr, name + QStringLiteral(": ") + parser.errorText() + QLatin1Char('\n') +
                      helpText(parser, name));
    return kExitUsage;
  }
  if (parser.isSet(help)) {
    print(stdout, helpText(parser, name));
    return 0;
  }
  if (parser.isSet(version)) {
    print(stdout, QStringLiteral("k36-vodex-easy %1\n").arg(QString::fromLatin1(kVersion)));
    return 0;
  }
  // When --language is absent, the value is an empty string, which the header reads as the user's
  // own language. Only a given code is checked below.
  options.language = parser.value(language).toStdString();
  // For example, "--language it" prints the complaint and gives 2, and no help text is added.
  if (parser.isSet(language) && !isModuleLanguage(options.language)) {
    print(stderr, name + QStringLiteral(": --language wants de, en, fr or es\n"));
    return kExitUsage;
  }
  const QStringList files = parser.positionalArguments();
  // Two file names, for example, are refused with exit status 2.
  if (files.size() > 1) {
    print(stderr, name + QStringLiteral(": one file at most\n") + helpText(parser, name));
    return kExitUsage;
  }
  // value(0) gives an empty QString when no file was named.
  options.file = files.value(0);
  // These are copied in the order the system locale lists them, and only once every check above
  // has passed.
  for (const QString& tag : QLocale::system().uiLanguages()) {
    options.uiLanguages.push_back(tag.toStdString());
  }
  // Nothing here tells the caller to go on starting the program.
  return std::nullopt;
}

}  // namespace k36
