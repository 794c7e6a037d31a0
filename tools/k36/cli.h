// The k36 command-line tool: the core's scriptable face.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace k36 {
struct PortRoots;
}

namespace k36::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

// Runs one command line (without the program name); texts go out as UTF-8.
// With a terminal on err, send draws its progress as one bar redrawn in place
// instead of a line per step.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        bool errIsTerminal = false);

int runCheck(const std::string& path, std::ostream& out, std::ostream& err);
int runRender(const std::string& path, std::ostream& out, std::ostream& err);
int runFormat(const std::string& kind, const std::string& expression, std::ostream& out,
              std::ostream& err);
int runImage(const std::string& path, const std::string& imagePath, std::ostream& err);
int runSend(const std::string& path, const std::string& port, std::ostream& out, std::ostream& err,
            bool drawProgressBar);
int runInfo(const std::string& port, std::ostream& out, std::ostream& err);
int runPorts(const PortRoots& roots, std::ostream& out);

}  // namespace k36::cli
