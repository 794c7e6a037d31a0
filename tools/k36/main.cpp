// Entry point of the k36 command-line tool.
#include <iostream>

#include "cli.h"
#include "platform/terminal.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
  // Lines end with LF as on every other system, so scripts see the same bytes.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  std::vector<std::string> args(argv + 1, argv + argc);
  return k36::cli::run(args, std::cout, std::cerr, k36::platform::standardErrorIsTerminal());
}
