// Entry point of the k36 command-line tool.
#include <iostream>

#include "cli.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return k36::cli::run(args, std::cout, std::cerr);
}
