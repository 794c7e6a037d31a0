// The program's arguments as the rest of the program takes text: UTF-8.
#pragma once

#include <string>
#include <vector>

namespace k36::platform {

// The arguments after the program's name. On Windows they are read again
// from the wide command line, because argv holds them in the system's code
// page and loses every character outside it ("Übung" in a path on a
// machine set to another language, any Chinese name on a German one).
std::vector<std::string> commandLineArguments(int argc, char** argv);

}  // namespace k36::platform
