// The device simulator: its replies and command line, what it makes of
// telegrams that come through the real serial port, and the k36-sim program.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "device/hex_bytes.h"
#include "device/stamp_fixture.h"
#include "k36-sim/device_replies.h"
#include "k36-sim/sim_options.h"
#include "support/temp_dir.h"

// posix_spawn in SimProcess hands the child this process's own environment, so the child sees the
// same variables as the test.
extern char** environ;

namespace k36::sim {
namespace {

using test::Bytes;
using test::exchange;
using test::hexBytes;
using test::Stamp;

// Each short-* option takes one byte off its own reply and leaves the other replies at full size:
// 14 becomes 13, 6 becomes 5, and 1635 becomes 1634.
TEST(K36Sim, RepliesFollowTheirLayoutAndTheFaultModes) {
  struct Case {
    const char* name;
    SimOptions options;
    // The reply builder is a plain function pointer, so the identification, bootware and
    // preparation replies all go through the one loop below.
    Bytes (*reply)(const SimOptions&);
    std::size_t size;
    // Written as hexBytes writes it: two upper-case hex digits per byte, separated by single
    // spaces.
    std::string start;  // the first bytes
  };
  SimOptions shortId;
  shortId.shortIdentification = true;
  SimOptions shortBootware;
  shortBootware.shortBootware = true;
  SimOptions shortPreparation;
  shortPreparation.shortPreparation = true;
  const Case cases[] = {
      {"identification", {}, identificationReply, 14, "49 44 31 2E 35 00 00 30 30 30 00 00 00 00"},
      {"bootware", {}, bootwareReply, 6, "42 57 31 2E 30 00"},
      {"preparation", {}, preparationReply, 1635, "41 42 43"},
      {"short identification", shortId, identificationReply, 13,
       "49 44 31 2E 35 00 00 30 30 30 00 00 00"},
      {"short bootware", shortBootware, bootwareReply, 5, "42 57 31 2E 30"},
      {"short preparation", shortPreparation, preparationReply, 1634, "41 42 43"},
  };
  for (const Case& c : cases) {
    const Bytes reply = c.reply(c.options);
    EXPECT_EQ(reply.size(), c.size) << c.name;
    // The number of bytes to compare comes from the text's length. Every byte takes three
    // characters except the last, which takes two. For example, 14 bytes make 41 characters, and
    // (41 + 1) / 3 = 14.
    EXPECT_EQ(hexBytes(reply, 0, (c.start.size() + 1) / 3), c.start) << c.name;
  }
}

// With garbage set, each reply keeps its usual length, but every byte is 0x80 or above.
TEST(K36Sim, GarbageHasTheRightLengthButNothingToRead) {
  SimOptions garbage;
  garbage.garbage = true;
  const Bytes replies[] = {identificationReply(garbage), bootwareReply(garbage),
                           preparationReply(garbage)};
  const std::size_t sizes[] = {14, 6, 1635};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(replies[i].size(), sizes[i]);
    // ASSERT leaves the test at the first low byte, rather than reporting up to 1635 separate
    // failures.
    for (const std::uint8_t byte : replies[i]) ASSERT_GE(byte, 0x80) << i;
  }
}

// The first group is options that are accepted, read back field by field. The second group is
// options that are refused, each with the exact error text expected.
TEST(K36Sim, ParsesItsCommandLine) {
  SimOptions options;
  std::string error;
  ASSERT_TRUE(parseSimOptions(
      {"--firmware", "1.3", "--special", "ABCDEFG", "--bootware", "2.10", "--xoff-held", "--pace",
       "--hangup-after", "100", "--save-image", "/tmp/x.img"},
      options, error))
      << error;
  EXPECT_EQ(options.firmware, "1.3");
  EXPECT_EQ(options.special, "ABCDEFG");
  EXPECT_EQ(options.bootware, "2.10");
  EXPECT_TRUE(options.xoffHeld);
  EXPECT_TRUE(options.pace);
  // Options that are not given keep their defaults, so silent stays false.
  EXPECT_FALSE(options.silent);
  EXPECT_EQ(options.hangUpAfter, std::optional<std::size_t>(100));
  EXPECT_EQ(options.saveImage, "/tmp/x.img");

  SimOptions faults;
  ASSERT_TRUE(parseSimOptions(
      {"--stray", "3", "--slow-id", "900", "--slow-bootware", "800", "--slow-prepare", "4000",
       "--xoff-storm", "12", "--storm-hold", "25", "--storm-from", "40", "--hangup-in-answer", "0"},
      faults, error))
      << error;
  EXPECT_EQ(faults.strayBytes, 3u);
  // The slow-* values are kept as durations in milliseconds, read back here with count().
  EXPECT_EQ(faults.slowIdentification.count(), 900);
  EXPECT_EQ(faults.slowBootware.count(), 800);
  EXPECT_EQ(faults.slowPreparation.count(), 4000);
  EXPECT_EQ(faults.xoffStorm, 12u);
  EXPECT_EQ(faults.stormHold.count(), 25);
  EXPECT_EQ(faults.stormFrom, 40u);
  // Zero is accepted for --hangup-in-answer, while --hangup-after refuses 0 in the list below.
  EXPECT_EQ(faults.hangUpInAnswer, std::optional<std::size_t>(0));

  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  // The error text is compared whole, so any change to a message must be made here too. "1.234"
  // has five characters, one over the limit of four. "1\x13" fails on the control byte.
  const Case refused[] = {
      {{"--loud"}, "unknown option --loud"},
      {{"--firmware"}, "--firmware wants a value"},
      {{"--firmware", "1.234"}, "--firmware wants a version of 1 to 4 printable ASCII characters"},
      {{"--bootware", ""}, "--bootware wants a version of 1 to 4 printable ASCII characters"},
      {{"--firmware", "1\x13"}, "--firmware wants a version of 1 to 4 printable ASCII characters"},
      {{"--special", "ABCDEFGH"}, "--special wants at most 7 printable ASCII characters"},
      {{"--hangup-after", "0"}, "--hangup-after wants a positive count of telegram bytes"},
      {{"--hangup-after", "-3"}, "--hangup-after wants a positive count of telegram bytes"},
      {{"--save-image", ""}, "--save-image wants a file name"},
      {{"--stray", "0"}, "--stray wants a positive count of bytes"},
      {{"--slow-id", "1s"}, "--slow-id wants a positive time in milliseconds"},
      {{"--slow-prepare", "0"}, "--slow-prepare wants a positive time in milliseconds"},
      {{"--xoff-storm", "-1"}, "--xoff-storm wants a positive count of pulses"},
      {{"--storm-hold", ""}, "--storm-hold wants a positive time in milliseconds"},
      {{"--hangup-in-answer", "x"}, "--hangup-in-answer wants a count of answer bytes"},
  };
  for (const Case& c : refused) {
    // Each case parses into a fresh SimOptions, so nothing from an earlier case can carry over.
    SimOptions ignored;
    EXPECT_FALSE(parseSimOptions(c.arguments, ignored, error)) << c.arguments[0];
    EXPECT_EQ(error, c.error);
  }
}

// One good telegram is sent, then two damaged copies of it, all through the port opened by the
// fixture.
TEST(K36Sim, JudgesTelegramsThatComeThroughTheRealPort) {
  Stamp stamp;
  const RawImage image = test::patternImage();
  ASSERT_TRUE(test::sendTelegram(stamp.port, test::telegramOf(image)))
      << serialErrorText(stamp.port.lastError());
  // sendTelegram returns before the simulator has judged the telegram, so the test waits on the
  // simulator's counts instead.
  ASSERT_TRUE(stamp.waitFor([](const SimCounts& seen) { return seen.telegramsAccepted == 1; }));
  // The simulator keeps only the carried part of the image, not the whole RawImage.
  EXPECT_EQ(stamp.sim.report().snapshot().lastImage, test::carriedPart(image));

  Telegram badCheck = test::telegramOf(image);
  // Flipping one bit of the last byte breaks only the check byte.
  badCheck[kTelegramSize - 1] ^= 0x40;
  ASSERT_TRUE(test::sendTelegram(stamp.port, badCheck));
  ASSERT_TRUE(stamp.waitFor([](const SimCounts& seen) { return seen.telegramsRefused == 1; }));
  EXPECT_EQ(stamp.sim.report().snapshot().lastRefusal, "check byte does not match");

  Telegram badLength = test::telegramOf(image);
  // Index 8 is the last digit of the length field, so the field now reads 001621. That change also
  // breaks the check byte, yet the refusal names the length, so the length is judged first.
  badLength[8] = '1';
  ASSERT_TRUE(test::sendTelegram(stamp.port, badLength));
  ASSERT_TRUE(stamp.waitFor([](const SimCounts& seen) { return seen.telegramsRefused == 2; }));
  EXPECT_EQ(stamp.sim.report().snapshot().lastRefusal, "length field is not 001620");
  // Neither damaged telegram adds to the accepted count.
  EXPECT_EQ(stamp.sim.report().snapshot().telegramsAccepted, 1);
}

// A program that gives up in the middle of a telegram and starts over with a
// query finds the stamp listening again.
TEST(K36Sim, ATelegramCutShortIsRefusedAndTheNextQueryAnswered) {
  Stamp stamp;
  const Telegram telegram = test::telegramOf(test::patternImage());
  // writeBytes returns 1 when every byte was written; 309 bytes is well short of a whole telegram.
  ASSERT_EQ(writeBytes(stamp.port, telegram.data(), 309), 1);
  // The stamp does not wait for the rest of the telegram. It refuses the partial one and answers
  // the query in full.
  EXPECT_EQ(exchange(stamp.port, test::kIdentify, 14).size(), 14u);
  const SimCounts seen = stamp.sim.report().snapshot();
  EXPECT_EQ(seen.telegramsRefused, 1);
  EXPECT_EQ(seen.lastRefusal, "incomplete telegram");
  EXPECT_EQ(seen.identifications, 1);
}

TEST(K36Sim, StrayBytesComeBeforeEveryAnswer) {
  // Neither 0x11 nor 0x13, the Xon and Xoff bytes, may appear in the noise, or it would start or
  // stop output on a port using XonXoff.
  const Bytes noise = strayBytes(500);
  EXPECT_EQ(std::count(noise.begin(), noise.end(), 0x11), 0);
  EXPECT_EQ(std::count(noise.begin(), noise.end(), 0x13), 0);

  SimOptions options;
  options.strayBytes = 5;
  Stamp stamp(options);
  // The test rebuilds the stamp's noise with the same call, which depends on strayBytes(5) giving
  // the same bytes every time.
  const Bytes stray = strayBytes(5);
  struct Case {
    const Bytes& command;
    Bytes answer;
  };
  const Case cases[] = {{test::kIdentify, identificationReply(options)},
                        {test::kAskBootware, bootwareReply(options)}};
  for (const Case& c : cases) {
    Bytes expected = stray;
    expected.insert(expected.end(), c.answer.begin(), c.answer.end());
    // The test reads the noise and the answer together. A match needs exactly five stray bytes,
    // followed directly by the answer.
    EXPECT_EQ(exchange(stamp.port, c.command, expected.size()), expected);
  }
}

// The answer cannot come sooner than its delay, and comes whole.
TEST(K36Sim, SlowAnswerWaitsItsDelay) {
  SimOptions options;
  options.slowBootware = std::chrono::milliseconds(300);
  Stamp stamp(options);
  // Only the bootware answer is slowed, so the identification comes back at normal speed.
  EXPECT_EQ(exchange(stamp.port, test::kIdentify, 14).size(), 14u);
  // The clock starts just before the bootware question, so it measures only that exchange.
  const auto asked = std::chrono::steady_clock::now();
  EXPECT_EQ(exchange(stamp.port, test::kAskBootware, 6), bootwareReply(options));
  EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(300));
}

// The line goes dead inside the answer that would go past the count; the
// answers before it come whole.
TEST(K36Sim, HangUpInAnswerEndsTheLineInsideTheAnswer) {
  struct Case {
    std::size_t answerBytes;
    std::size_t identification;  // what the identification brings
  };
  // Trace: with 0 or 9, the 14-byte identification would pass the count, so its read brings 0
  // bytes. With 14, the identification fits exactly, and the bootware answer would reach 20. With
  // 19, 14 + 6 = 20 is also past the count, so the bootware read brings 0.
  const Case cases[] = {{0, 0}, {9, 0}, {14, 14}, {19, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answerBytes);
    SimOptions options;
    options.hangUpInAnswer = c.answerBytes;
    Stamp stamp(options);
    // The question may already meet a dead line: its write is not judged.
    std::uint8_t reply[14];
    static_cast<void>(writeBytes(stamp.port, test::kIdentify.data(), 2));
    // readBytes returns the count of bytes read, which is 0 when the line died inside the answer.
    EXPECT_EQ(readBytes(stamp.port, reply, 14), c.identification);
    if (c.identification == 14) {
      static_cast<void>(writeBytes(stamp.port, test::kAskBootware.data(), 2));
      EXPECT_EQ(readBytes(stamp.port, reply, 6), 0u);
    }
    // However many bytes got through, the port ends up reporting a hang-up.
    EXPECT_EQ(stamp.port.lastError().kind, platform::SerialErrorKind::HungUp);
    EXPECT_TRUE(stamp.waitFor([](const SimCounts& seen) { return seen.hungUp; }));
  }
}

// A storm starts at its byte (here inside the telegram), ends with Xon, and
// the telegram written into it gets through.
TEST(K36Sim, XoffStormEndsAndTheTelegramGetsThrough) {
  SimOptions options;
  // There are six Xoff pulses, each held 15 ms, starting at byte 100.
  options.xoffStorm = 6;
  options.stormHold = std::chrono::milliseconds(15);
  options.stormFrom = 100;
  Stamp stamp(options);
  EXPECT_EQ(exchange(stamp.port, test::kIdentify, 14).size(), 14u);
  // No pulse has come yet, so the identification exchange has not reached byte 100.
  EXPECT_EQ(stamp.sim.report().snapshot().stormPulses, 0);
  const RawImage image = test::patternImage();
  ASSERT_TRUE(test::sendTelegram(stamp.port, test::telegramOf(image)))
      << serialErrorText(stamp.port.lastError());
  ASSERT_TRUE(stamp.waitFor(
      [](const SimCounts& seen) { return seen.telegramsAccepted == 1 && seen.stormPulses == 6; }));
  EXPECT_EQ(stamp.sim.report().snapshot().lastImage, test::carriedPart(image));
  EXPECT_EQ(exchange(stamp.port, test::kIdentify, 14).size(), 14u);
  // If the last pulse were left unanswered by Xon, this write would not get through.
  EXPECT_EQ(writeBytes(stamp.port, test::kIdentify.data(), 2), 1) << "output runs after the storm";
}

// The k36-sim program as a child process, its output on a pipe.
class SimProcess {
 public:
  // The binary is looked up under K36_BIN_DIR, or under the current directory when that variable
  // is unset.
  explicit SimProcess(std::vector<std::string> arguments) {
    const char* binaries = std::getenv("K36_BIN_DIR");
    arguments.insert(arguments.begin(),
                     std::string(binaries ? binaries : ".") + "/tools/k36-sim/k36-sim");
    std::vector<char*> argv;
    // argv points into the strings of arguments, which live until the constructor returns, after
    // posix_spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int output[2];
    // If the pipe fails, both members stay -1. readLine then polls a negative descriptor, which
    // poll ignores, so it gives nullopt after the limit, and end gives -1.
    if (::pipe2(output, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 gives the child a stdout without O_CLOEXEC, while both original pipe ends close in the
    // child at exec.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    // If the spawn fails, m_child is -1, so the destructor and end leave the child alone.
    if (posix_spawn(&m_child, argv[0], &actions, nullptr, argv.data(), environ) != 0) m_child = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    m_output = output[0];
  }
  ~SimProcess() {
    // SIGKILL followed by waitpid reaps the child even when a test fails before calling end.
    if (m_child > 0) {
      ::kill(m_child, SIGKILL);
      ::waitpid(m_child, nullptr, 0);
    }
    if (m_output >= 0) ::close(m_output);
  }
  SimProcess(const SimProcess&) = delete;
  SimProcess& operator=(const SimProcess&) = delete;

  // The next line of output without its line end; nothing at its end.
  std::optional<std::string> readLine() {
    std::string line;
    char c = 0;
    pollfd readable{m_output, POLLIN, 0};
    const int limit = static_cast<int>(std::chrono::milliseconds(test::kEventLimit).count());
    // Reading one byte at a time leaves the bytes after the newline in the pipe for the next call.
    // Each byte waits at most kEventLimit. A partial line at end of file is dropped.
    while (::poll(&readable, 1, limit) == 1 && ::read(m_output, &c, 1) == 1) {
      if (c == '\n') return line;
      line.push_back(c);
    }
    return std::nullopt;
  }

  // Sends signal, if any, and gives the exit status; -1 when it did not exit.
  int end(int signal = 0) {
    // The child is waited on at most once. m_child is reset below, so a later call or the
    // destructor does nothing.
    if (m_child <= 0) return -1;
    if (signal != 0) ::kill(m_child, signal);
    int status = 0;
    const bool ended = ::waitpid(m_child, &status, 0) == m_child;
    m_child = -1;
    // A child that died from a signal did not exit, so it gives -1.
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t m_child = -1;
  int m_output = -1;
};

// The first output line is the pseudo-terminal path. After that, each event prints a line.
TEST(K36Sim, ProgramServesThePortUntilSigterm) {
  test::TempDir dir;
  const std::string imageFile = dir.file("image.bin");
  SimProcess program({"--firmware", "1.3", "--save-image", imageFile, "--print-image"});
  const std::optional<std::string> port = program.readLine();
  ASSERT_TRUE(port.has_value());
  // rfind from position 0 tests whether the line starts with /dev/pts/.
  ASSERT_EQ(port->rfind("/dev/pts/", 0), 0u) << *port;

  SerialPort serial;
  ASSERT_EQ(openPort(serial, *port, FlowMode::XonXoff), 1) << serialErrorText(serial.lastError());
  const Bytes reply = exchange(serial, test::kIdentify, 14);
  // Bytes 2 to 4 of the identification carry the --firmware value.
  EXPECT_EQ(std::string(reply.begin() + 2, reply.begin() + 5), "1.3");
  EXPECT_EQ(program.readLine(), "identification");

  const RawImage image = test::patternImage();
  ASSERT_TRUE(test::sendTelegram(serial, test::telegramOf(image)));
  EXPECT_EQ(program.readLine(), "telegram accepted");
  // --print-image adds a hex dump after the event line, starting at offset 0 with 16 bytes.
  EXPECT_EQ(program.readLine(), "   0: 52 41 30 31 1F 26 2D 34 3B 42 49 50 57 5E 65 6C");
  const RawImage carried = test::carriedPart(image);
  EXPECT_EQ(test::readFile(imageFile), std::string(carried.begin(), carried.end()));
  closePort(serial);

  // SIGTERM ends the program, which exits with status 0.
  EXPECT_EQ(program.end(SIGTERM), 0);
}

TEST(K36Sim, ProgramRefusesABadCommandLine) {
  SimProcess program({"--firmware"});
  // A refused command line prints no port path and exits with status 2.
  EXPECT_EQ(program.readLine(), std::nullopt);
  EXPECT_EQ(program.end(), 2);
}

}  // namespace
}  // namespace k36::sim
