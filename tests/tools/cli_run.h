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

inline constexpr const char* kExampleImprints =
    "KALVOR Marquetto K36:\r\n"
    "[1A]#1#162#\"MUSTER\"#8#156#h1+h2+\":\"+m1+m2\r\n"
    "[1B]#1#211#d1+d2+\".\"+mo1+mo2+\".\"+y3+y4#2#214#n3+n4+n5+n6+n7+n8\r\n"
    "[2A]\r\n[2B]#3#162#\"EINGANG\"\r\n[3A]\r\n[3B]\r\n[4A]\r\n[4B]\r\n";

}  // namespace k36::test
