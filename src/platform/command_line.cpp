// Arguments on POSIX systems: the bytes as the shell passed them.
#include "platform/command_line.h"

namespace k36::platform {

std::vector<std::string> commandLineArguments(int argc, char** argv) {
  if (argc < 1) return {};
  return std::vector<std::string>(argv + 1, argv + argc);
}

}  // namespace k36::platform
