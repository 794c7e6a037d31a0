// Entry point of the k36 command-line tool.
#include <iostream>

#include "cli.h"
#include "platform/command_line.h"
#include "platform/terminal.h"

int main(int argc, char** argv) {
  k36::platform::writeStandardStreamsAsBytes();
  return k36::cli::run(k36::platform::commandLineArguments(argc, argv), std::cout, std::cerr,
                       k36::platform::standardErrorIsTerminal());
}
