// A writer killed at random moments while it stores lines leaves the old or
// the new file, never a shortened one, and nothing that looks like data.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "storage/save_load.h"
#include "support/temp_dir.h"

namespace k36 {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 100;
constexpr int kMaxDelayMicroseconds = 3000;
const std::string kShortLine = "[1A]#1#162#\"A\"";
const std::string kLongLine = "[1A]#1#162#\"ZWEITER TEXT\"#14#156#h1+h2+\":\"+m1+m2";

// Stores the two lines in turn until killed; tells the parent once the first
// store is through, so every kill lands inside the loop.
[[noreturn]] void storeForever(const std::string& path, int ready) {
  SaveLoad writer;
  for (unsigned round = 0;; ++round) {
    writer.replaceLine(path, 1, round % 2 == 0 ? kShortLine : kLongLine);
    if (round == 0 && ::write(ready, "x", 1) != 1) ::_exit(2);
  }
}

pid_t startWriter(const std::string& path) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) storeForever(path, ready[1]);
  ::close(ready[1]);
  char byte = 0;
  const bool started = ::read(ready[0], &byte, 1) == 1;
  ::close(ready[0]);
  return started ? child : -1;
}

std::string fileWithLine(const std::string& line) {
  return "KALVOR Marquetto K36:\r\n" + line +
         "\r\n[1B]\r\n[2A]\r\n[2B]\r\n[3A]\r\n[3B]\r\n[4A]\r\n[4B]\r\n";
}

bool isStaleTempName(const std::string& name) {
  const std::string prefix = ".lines.pce.tmp-";
  return name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0;
}

TEST(SaveLoadCrash, KilledWriterLeavesOldOrNewFile) {
  test::TempDir dir;
  const std::string path = dir.file("lines.pce");
  SaveLoad io;
  ASSERT_TRUE(io.resetWorkingCopy(path));
  ASSERT_EQ(io.replaceLine(path, 1, kShortLine), 0);
  const std::string shortFile = fileWithLine(kShortLine);
  const std::string longFile = fileWithLine(kLongLine);

  std::mt19937 random(20261212);
  std::uniform_int_distribution<int> delay(0, kMaxDelayMicroseconds);
  for (int kill = 0; kill < kKills; ++kill) {
    const pid_t writer = startWriter(path);
    ASSERT_GT(writer, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ASSERT_EQ(::kill(writer, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own, kill " << kill;

    const std::string now = test::readFile(path);
    ASSERT_TRUE(now == shortFile || now == longFile) << "kill " << kill << " left:\n" << now;
  }

  EXPECT_EQ(io.findSection(path, "4B"), 8);
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "lines.pce" || isStaleTempName(name)) << name;
  }
}

}  // namespace
}  // namespace k36
