// Parsing the Windows window program's command line.
#include "winui/start_arguments.h"

#include "language/language_choice.h"

namespace k36::winui {
namespace {

constexpr const char* kLanguageOption = "--language";
constexpr const char* kUsage = "Usage: k36-vodex-easy [--language de|en|fr|es] [FILE.pce]";

// Puts the reason, a blank line and the usage line into error, and returns nothing, so each
// failure in readStartArguments can be a single "return refuse(...)".
std::optional<StartArguments> refuse(ArgumentError& error, const std::string& why) {
  error.text = why + "\n\n" + kUsage;
  return std::nullopt;
}

}  // namespace

std::optional<StartArguments> readStartArguments(const std::vector<std::string>& arguments,
                                                 ArgumentError& error) {
  StartArguments start;
  // Stays true until a "--" argument; after that every argument, even "-x" or "--language", is
  // taken as a file.
  bool options = true;
  std::vector<std::string> files;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    const std::string prefix = std::string(kLanguageOption) + "=";
    if (options && argument == "--") {
      options = false;
    } else if (options && (argument == kLanguageOption || argument.rfind(prefix, 0) == 0)) {
      // A bare "--language" as the last argument has no value after it to take.
      if (argument == kLanguageOption && index + 1 == arguments.size())
        return refuse(error, "--language wants de, en, fr or es");
      // The separate form takes the next argument and skips it by advancing index; "--language=fr"
      // takes the text after "=", here "fr".
      start.language =
          argument == kLanguageOption ? arguments[++index] : argument.substr(prefix.size());
      if (!isModuleLanguage(start.language))
        return refuse(error, "--language wants de, en, fr or es");
    } else if (options && argument.size() > 1 && argument[0] == '-') {
      return refuse(error, "unknown option " + argument);
    } else {
      files.push_back(argument);
    }
  }
  // Files are gathered first so that the count is checked only after every argument has been read.
  if (files.size() > 1) return refuse(error, "one file at most");
  if (!files.empty()) start.file = files.front();
  return start;
}

}  // namespace k36::winui
