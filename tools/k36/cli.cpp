// Command dispatch and usage of the k36 tool.
#include "cli.h"

#include <ostream>

#include "device/port_discovery.h"
#include "k36_version.h"

namespace k36::cli {
namespace {

constexpr const char* kUsage =
    "usage: k36 check FILE.pce\n"
    "       k36 render FILE.pce\n"
    "       k36 format time|date EXPRESSION\n"
    "       k36 image FILE.pce -o OUT.pcr\n"
    "       k36 send FILE.pce|FILE.pcr --port PORT\n"
    "       k36 info --port PORT\n"
    "       k36 ports [--sysfs-root DIR] [--dev-root DIR]\n"
    "       k36 --help | --version\n";

constexpr const char* kHelp =
    "Reads imprint sets (.pce) the way K36 Vodex easy does, never writes them,\n"
    "and talks to the Marquetto K36 stamp on a serial port.\n"
    "\n"
    "  check    one line per imprint: ok or damaged; exit 1 if any is damaged\n"
    "  render   each line's expression, preview, characters left and blocks\n"
    "  format   how a time or date expression is judged, and its preview\n"
    "  image    writes the set's device image as a file of external imprints\n"
    "  send     sends a set or a ready image to the stamp\n"
    "  info     the stamp's firmware, special program and bootware versions\n"
    "  ports    the serial ports, in the order the program tries them\n"
    "\n"
    "PORT is a device path (/dev/ttyUSB0), a name under /dev, or COM1 for /dev/ttyS0.\n"
    "Exit status: 0 done, 1 refused (one line on stderr says why), 2 usage.\n";

// The options of k36 ports; false for anything else.
bool parsePortRoots(const std::vector<std::string>& args, PortRoots& roots) {
  // Options come as name-value pairs after the verb, so i steps by two from 1. A bare "ports" runs
  // no iteration and passes with roots unchanged.
  for (std::size_t i = 1; i < args.size(); i += 2) {
    // A name without its value, as in "ports --dev-root", refuses the whole line.
    if (i + 1 == args.size()) return false;
    if (args[i] == "--sysfs-root") {
      // A repeated option overwrites the earlier value, so the last one wins.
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

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        bool errIsTerminal) {
  // An empty argument list gives an empty verb, which matches nothing and ends in the usage on err
  // with exit 2.
  const std::string verb = args.empty() ? std::string() : args[0];
  // Help and version count only when alone: "k36 --help x" is a usage error.
  if ((verb == "--help" || verb == "-h") && args.size() == 1) {
    // Help goes to out with exit 0, while a usage error prints only the usage, on err.
    out << kUsage << '\n' << kHelp;
    return kExitOk;
  }
  if (verb == "--version" && args.size() == 1) {
    out << "k36 " << kVersion << '\n';
    return kExitOk;
  }
  // Each verb is matched with its exact argument count, so a missing or extra argument falls
  // through to the usage message instead of running the command.
  if (verb == "check" && args.size() == 2) return runCheck(args[1], out, err);
  if (verb == "render" && args.size() == 2) return runRender(args[1], out, err);
  if (verb == "format" && args.size() == 3) return runFormat(args[1], args[2], out, err);
  // The option names sit at fixed positions: "image A.pce -o B.pcr" works, "image -o B.pcr A.pce"
  // does not.
  if (verb == "image" && args.size() == 4 && args[2] == "-o")
    return runImage(args[1], args[3], err);
  if (verb == "send" && args.size() == 4 && args[2] == "--port")
    return runSend(args[1], args[3], out, err, errIsTerminal);
  if (verb == "info" && args.size() == 3 && args[1] == "--port") return runInfo(args[2], out, err);
  // roots is declared in the if's initializer so that parsePortRoots can fill it and runPorts can
  // read it. Through the &&, parsePortRoots runs only for the ports verb.
  if (PortRoots roots; verb == "ports" && parsePortRoots(args, roots)) return runPorts(roots, out);
  err << kUsage;
  return kExitUsage;
}

}  // namespace k36::cli
