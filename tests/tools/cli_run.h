// Running one k36 command line in-process and keeping what it printed.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli.h"

namespace k36::test {

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

inline CliRun runK36(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = cli::run(args, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace k36::test
