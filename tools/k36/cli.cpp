// Command dispatch and usage of the k36 tool.
#include "cli.h"

#include <ostream>

#include "device/port_discovery.h"

namespace k36::cli {
namespace {

constexpr const char* kUsage =
    "usage: k36 check FILE.pce\n"
    "       k36 render FILE.pce\n"
    "       k36 format time|date EXPRESSION\n"
    "       k36 image FILE.pce -o OUT.pcr\n"
    "       k36 send FILE.pce|FILE.pcr --port PORT\n"
    "       k36 info --port PORT\n"
    "       k36 ports [--sysfs-root DIR] [--dev-root DIR]\n";

// The options of k36 ports; false for anything else.
bool parsePortRoots(const std::vector<std::string>& args, PortRoots& roots) {
  for (std::size_t i = 1; i < args.size(); i += 2) {
    if (i + 1 == args.size()) return false;
    if (args[i] == "--sysfs-root") {
      roots.sysfs = args[i + 1];
    } else if (args[i] == "--dev-root") {
      roots.dev = args[i + 1];
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string verb = args.empty() ? std::string() : args[0];
  if (verb == "check" && args.size() == 2) return runCheck(args[1], out, err);
  if (verb == "render" && args.size() == 2) return runRender(args[1], out, err);
  if (verb == "format" && args.size() == 3) return runFormat(args[1], args[2], out, err);
  if (verb == "image" && args.size() == 4 && args[2] == "-o")
    return runImage(args[1], args[3], err);
  if (verb == "send" && args.size() == 4 && args[2] == "--port")
    return runSend(args[1], args[3], out, err);
  if (verb == "info" && args.size() == 3 && args[1] == "--port") return runInfo(args[2], out, err);
  if (PortRoots roots; verb == "ports" && parsePortRoots(args, roots)) return runPorts(roots, out);
  err << kUsage;
  return kExitUsage;
}

}  // namespace k36::cli
