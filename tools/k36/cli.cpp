// Command dispatch and usage of the k36 tool.
#include "cli.h"

#include <ostream>

namespace k36::cli {
namespace {

constexpr const char* kUsage =
    "usage: k36 check FILE.pce\n"
    "       k36 render FILE.pce\n"
    "       k36 format time|date EXPRESSION\n";

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string verb = args.empty() ? std::string() : args[0];
  if (verb == "check" && args.size() == 2) return runCheck(args[1], out, err);
  if (verb == "render" && args.size() == 2) return runRender(args[1], out, err);
  if (verb == "format" && args.size() == 3) return runFormat(args[1], args[2], out, err);
  err << kUsage;
  return kExitUsage;
}

}  // namespace k36::cli
