// The Windows window program's command line: --language and the imprint set
// to open, as on Linux.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace k36::winui {

struct StartArguments {
  std::string language;  // "de", "en", "fr", "es"; empty: the user's
  std::string file;      // UTF-8; empty: none
};

// What is wrong with a command line, in the tool's own English, for a box:
// a program without a console has nowhere else to say it.
struct ArgumentError {
  std::string text;
};

// Reads the arguments after the program's name: "--language CODE" (or
// "--language=CODE"), at most one file. "--" ends the options.
std::optional<StartArguments> readStartArguments(const std::vector<std::string>& arguments,
                                                 ArgumentError& error);

}  // namespace k36::winui
