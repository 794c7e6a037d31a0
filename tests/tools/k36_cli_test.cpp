// The k36 tool's check, render and format verbs, run in-process.
#include "cli.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/imprint_files.h"
#include "support/temp_dir.h"

namespace k36 {
namespace {

using test::kExampleSet;

// Same fields as test::CliRun; this file keeps its own copy and runner.
struct CliRun {
  int status;
  std::string out;
  std::string err;
};

// Runs cli::run in-process against two string streams, so nothing reaches the real stdout or
// stderr.
CliRun k36(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int status = cli::run(args, out, err);
  return {status, out.str(), err.str()};
}

class K36CliTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  // Every call writes to the same set.pce, replacing what an earlier call wrote, and returns its
  // path.
  std::string file(const std::string& content) {
    const std::string path = dir.file("set.pce");
    test::writeFile(path, content);
    return path;
  }
};

TEST_F(K36CliTest, RenderShowsEachLineAsTheWindowBuildsIt) {
  const std::string path = file(kExampleSet);
  const CliRun run = k36({"render", path});
  EXPECT_EQ(run.status, 0) << run.err;
  // One row per imprint side: number and letter, expression, template, then two numbers. The empty
  // sides of 27 to 29 show empty text with 20 and 0.
  EXPECT_EQ(run.out,
            "26A\t\"MUSTER\"+\" \"+\" \"+\" \"+\" \"+\" \"+\" \"+h1+h2+\":\"+m1+m2\t"
            "MUSTER      hh:mm\t3\t4\n"
            "26B\td1+d2+\".\"+mo1+mo2+\".\"+y3+y4+n3+n4+n5+n6+n7+n8\tTT.MM.JJNNNNNN\t6\t6\n"
            "27A\t\t\t20\t0\n27B\t\t\t20\t0\n28A\t\t\t20\t0\n28B\t\t\t20\t0\n"
            "29A\t\t\t20\t0\n29B\t\t\t20\t0\n");
  // Reading never writes: the file is byte for byte what it was.
  EXPECT_EQ(test::readFile(path), kExampleSet);
}

TEST_F(K36CliTest, CheckAndRenderReportDamagedImprints) {
  std::string content = kExampleSet;
  // Text inserted after the [2A] marker damages imprint 27 only; check still finds 26, 28 and 29
  // ok and exits 1.
  content.replace(content.find("[2A]"), 4, "[2A]#3#999#X");
  const std::string path = file(content);

  const CliRun check = k36({"check", path});
  EXPECT_EQ(check.status, 1);
  EXPECT_EQ(check.out, "26\tok\n27\tdamaged\n28\tok\n29\tok\n");

  const CliRun render = k36({"render", path});
  EXPECT_EQ(render.status, 1);
  // Render marks both sides of 27 as damaged and goes on with 28.
  EXPECT_NE(render.out.find("27A\tdamaged\n27B\tdamaged\n28A\t"), std::string::npos);
}

TEST_F(K36CliTest, CheckAcceptsTheExampleAndRefusesOtherFiles) {
  EXPECT_EQ(k36({"check", file(kExampleSet)}).out, "26\tok\n27\tok\n28\tok\n29\tok\n");

  const CliRun notImprint = k36({"check", file("hello\r\n")});
  EXPECT_EQ(notImprint.status, 1);
  EXPECT_EQ(notImprint.err, dir.file("set.pce") + ": not an imprint file\n");

  const CliRun missing = k36({"check", dir.file("missing.pce")});
  EXPECT_EQ(missing.status, 1);
  // This only checks that the reason appears somewhere in the message.
  EXPECT_NE(missing.err.find("cannot be read"), std::string::npos);
}

// Each case gives a kind and an expression. Status is 1 whenever the verdicts are not accepted,
// and the template shows what was read up to the fault: "h" with 1 for both h1+h and h1+h3.
TEST_F(K36CliTest, FormatPrintsBothVerdictsAndTheTemplate) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* out;
  } cases[] = {
      {{"format", "time", "h1+h2+\":\"+m1+m2"},
       0,
       "strict\taccepted\nlenient\taccepted\ntemplate\thh:mm\t3\n"},
      {{"format", "time", "h1+h"}, 1, "strict\tincomplete\nlenient\tincomplete\ntemplate\th\t1\n"},
      {{"format", "time", "h1+h3"}, 1, "strict\twrong\t3\nlenient\twrong\t3\ntemplate\th\t1\n"},
      {{"format", "date", "d1+d2+\".\"+ao1+ao2+ao3+ao4+\" \"+y3+y4"},
       0,
       "strict\taccepted\nlenient\taccepted\ntemplate\tTT.MMMM JJ\t4\n"},
      {{"format", "time", "h1+h2+\"\u00E4\""},
       1,
       "strict\twrong\t\u00E4\"\nlenient\twrong\t\u00E4\"\ntemplate\thh\u00E4\t2\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = k36(c.args);
    EXPECT_EQ(run.status, c.status) << c.args[2];
    EXPECT_EQ(run.out, c.out) << c.args[2];
  }
}

TEST_F(K36CliTest, UsageErrorsExitWithTwo) {
  // No verb, a verb without its file, an extra argument, an unknown kind and an unknown verb must
  // each exit 2 with something on stderr.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {}, {"check"}, {"render", "a", "b"}, {"format", "size", "h1"}, {"frobnicate"}}) {
    const CliRun run = k36(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_FALSE(run.err.empty());
  }
}

}  // namespace
}  // namespace k36
