// The programs' own options, run as a user runs them: --help and --version
// answer on stdout and end with 0; a wrong option is a usage error on stderr.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "k36_version.h"
#include "support/temp_dir.h"

namespace k36 {
namespace {

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

ProgramRun runProgram(const std::string& program, const std::string& arguments) {
  const char* binaries = std::getenv("K36_BIN_DIR");
  const test::TempDir dir;
  // No display and no platform: what is answered here must not need one.
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                              std::string(binaries ? binaries : ".") + "/" + program + " " +
                              arguments + " >" + dir.file("out") + " 2>" + dir.file("err") +
                              " </dev/null";
  const int wait = std::system(command.c_str());
  ProgramRun run;
  run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
  run.out = test::readFile(dir.file("out"));
  run.err = test::readFile(dir.file("err"));
  return run;
}

bool startsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

constexpr const char* kWindow = "src/app/k36-vodex-easy";

TEST(ProgramOptions, HelpVersionAndWrongOptions) {
  const std::string version = kVersion;
  struct Case {
    std::string program;
    std::string arguments;
    int status;
    std::string outStart;  // empty: nothing on stdout
    std::string errStart;  // empty: nothing on stderr
  };
  const Case cases[] = {
      {"tools/k36/k36", "--help", 0, "usage: k36 check", ""},
      {"tools/k36/k36", "-h", 0, "usage: k36 check", ""},
      {"tools/k36/k36", "--version", 0, "k36 " + version + "\n", ""},
      {"tools/k36/k36", "", 2, "", "usage: k36 check"},
      {"tools/k36/k36", "--version extra", 2, "", "usage: k36 check"},
      {"tools/k36-sim/k36-sim", "--help", 0, "usage: k36-sim", ""},
      {"tools/k36-sim/k36-sim", "--version", 0, "k36-sim " + version + "\n", ""},
      {"tools/k36-sim/k36-sim", "--loud", 2, "", "k36-sim: unknown option --loud"},
#ifdef K36_WITH_WINDOW
      // Answered before the window system is touched: no display needed.
      {kWindow, "--help", 0, "Usage: k36-vodex-easy [options] [FILE.pce]", ""},
      {kWindow, "--version", 0, "k36-vodex-easy " + version + "\n", ""},
      {kWindow, "--language it", 2, "", "k36-vodex-easy: --language wants de, en, fr or es"},
      {kWindow, "--language", 2, "", "k36-vodex-easy: Missing value after '--language'."},
      {kWindow, "--loud", 2, "", "k36-vodex-easy: Unknown option 'loud'."},
      {kWindow, "a.pce b.pce", 2, "", "k36-vodex-easy: one file at most"},
#endif
  };
  for (const Case& c : cases) {
    const ProgramRun run = runProgram(c.program, c.arguments);
    const std::string name = c.program + " " + c.arguments;
    EXPECT_EQ(run.status, c.status) << name;
    EXPECT_TRUE(startsWith(run.out, c.outStart)) << name << ": " << run.out;
    EXPECT_EQ(run.out.empty(), c.outStart.empty()) << name;
    EXPECT_TRUE(startsWith(run.err, c.errStart)) << name << ": " << run.err;
    EXPECT_EQ(run.err.empty(), c.errStart.empty()) << name;
  }
}

}  // namespace
}  // namespace k36
