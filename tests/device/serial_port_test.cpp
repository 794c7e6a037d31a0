// The serial port on pseudo-terminals, against the simulated stamp: settings,
// exclusive use, time-outs, Xoff, hang-up and the kinds of its failures.
#include "device/serial_port.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "device/hex_bytes.h"
#include "device/serial_error_text.h"
#include "device/stamp_fixture.h"
#include "k36-sim/pty_pair.h"
#include "platform/other_process.h"
#include "support/temp_dir.h"

namespace k36 {
namespace {

using sim::PtyPair;
using sim::SimCounts;
using sim::SimOptions;
using test::Bytes;
using test::exchange;
using test::hexBytes;
using test::Stamp;
using Kind = platform::SerialErrorKind;

// Asks the terminal through TIOCGEXCL whether exclusive mode is set. A failing ioctl counts as
// off, so the caller sees false and not an error.
bool exclusiveModeOn(int fd) {
  int exclusive = 0;
  return ::ioctl(fd, TIOCGEXCL, &exclusive) == 0 && exclusive != 0;
}

// Time-outs grow with the byte count: reading 14 bytes allows 1028 ms, 1635 bytes 4270 ms, writing
// 2 bytes 540 ms and 300 bytes 6500 ms. These four points fit 1000 ms plus 2 ms per byte for
// reads, and 500 ms plus 20 ms per byte for writes.
TEST(SerialPort, TimeOutsFollowTheLength) {
  EXPECT_EQ(readTimeout(14).count(), 1028);
  EXPECT_EQ(readTimeout(1635).count(), 4270);
  EXPECT_EQ(writeTimeout(2).count(), 540);
  EXPECT_EQ(writeTimeout(300).count(), 6500);
}

// Each simulator variant must deliver its full reply to a single readBytes call and leave no
// error. Replies are compared as spaced hexadecimal text. In the paced case the simulator sends at
// 9600-baud pace, so the read has to keep collecting until all 14 bytes are in.
TEST(SerialPort, AnswersArriveWhole) {
  struct Case {
    const char* name;
    SimOptions options;
    Bytes command;
    std::size_t size;
    std::string reply;
  };
  SimOptions firmware13;
  firmware13.firmware = "1.3";
  SimOptions special;
  special.special = "S1";
  SimOptions bootware;
  bootware.bootware = "2.01";
  SimOptions paced;
  paced.pace = true;
  paced.firmware = "1.4";
  const Case cases[] = {
      {"firmware 1.3", firmware13, test::kIdentify, 14,
       "49 44 31 2E 33 00 00 30 30 30 00 00 00 00"},
      {"special code", special, test::kIdentify, 14, "49 44 31 2E 35 00 00 53 31 00 00 00 00 00"},
      {"bootware", bootware, test::kAskBootware, 6, "42 57 32 2E 30 31"},
      {"9600-baud pace", paced, test::kIdentify, 14, "49 44 31 2E 34 00 00 30 30 30 00 00 00 00"},
  };
  for (const Case& c : cases) {
    Stamp stamp(c.options);
    const Bytes reply = exchange(stamp.port, c.command, c.size);
    EXPECT_EQ(hexBytes(reply, 0, reply.size()), c.reply) << c.name;
    EXPECT_EQ(stamp.port.lastError().kind, Kind::None) << c.name;
  }
}

// With flow control off, the 1635-byte answer to the preparation command must arrive whole. The
// one-byte acknowledgement written back must then be counted by the simulator.
TEST(SerialPort, PreparationExchangeWithoutFlowControl) {
  Stamp stamp({}, FlowMode::None);
  EXPECT_EQ(exchange(stamp.port, test::kPrepare, 1635).size(), 1635u);
  EXPECT_EQ(writeBytes(stamp.port, test::kAcknowledge.data(), 1), 1);
  EXPECT_TRUE(stamp.waitFor([](const SimCounts& seen) { return seen.acknowledgements == 1; }));
}

// The pty's settings are the ones the program set: master and slave share them.
TEST(SerialPort, FlowModeSwitchesSoftwareFlowControl) {
  PtyPair pty;
  ASSERT_TRUE(pty.isOpen()) << pty.error();
  // Going None, then XonXoff, then None again on fresh SerialPort objects shows that each open
  // sets software flow control itself. The Xon/Xoff flags left on the shared pty by the previous
  // open must not survive.
  const FlowMode modes[] = {FlowMode::None, FlowMode::XonXoff, FlowMode::None};
  for (const FlowMode mode : modes) {
    SerialPort port;
    ASSERT_EQ(openPort(port, pty.slavePath(), mode), 1) << serialErrorText(port.lastError());
    termios settings{};
    ASSERT_EQ(::tcgetattr(pty.slaveFd(), &settings), 0);
    const bool xonXoff = mode == FlowMode::XonXoff;
    EXPECT_EQ((settings.c_iflag & IXON) != 0, xonXoff);
    EXPECT_EQ((settings.c_iflag & IXOFF) != 0, xonXoff);
    if (xonXoff) {
      // In Xon/Xoff mode, start and stop are the ASCII DC1 (0x11) and DC3 (0x13) characters.
      EXPECT_EQ(settings.c_cc[VSTART], 0x11);
      EXPECT_EQ(settings.c_cc[VSTOP], 0x13);
    }
    // Raw mode is required in every mode: no line editing, echo, signals, newline translation,
    // byte stripping, parity checks or output processing. This lets binary bytes pass unchanged.
    // The output speed must be 9600 baud.
    EXPECT_EQ(settings.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(settings.c_iflag & (ICRNL | INLCR | IGNCR | ISTRIP | INPCK), 0u);
    EXPECT_EQ(settings.c_oflag & OPOST, 0u);
    EXPECT_EQ(::cfgetospeed(&settings), static_cast<speed_t>(B9600));
  }
}

TEST(SerialPort, OnlyOneUserAtATime) {
  PtyPair pty;
  ASSERT_TRUE(pty.isOpen()) << pty.error();
  SerialPort first;
  ASSERT_EQ(openPort(first, pty.slavePath(), FlowMode::XonXoff), 1)
      << serialErrorText(first.lastError());
  EXPECT_TRUE(exclusiveModeOn(pty.slaveFd()));

  platform::SerialError why;
  // probePort returns 1 for a usable port and 0 otherwise, and fills the given SerialError with
  // the kind and the port name.
  EXPECT_EQ(probePort(pty.slavePath(), &why), 0);
  EXPECT_EQ(why.kind, Kind::InUse) << serialErrorText(why);
  EXPECT_EQ(why.port, pty.slavePath());
  SerialPort second;
  EXPECT_EQ(openPort(second, pty.slavePath(), FlowMode::XonXoff), 0);
  EXPECT_FALSE(second.isOpen());
  EXPECT_EQ(second.lastError().kind, Kind::InUse) << serialErrorText(second.lastError());

  // Closing gives up the exclusive mode too: the pty outlives the program's
  // descriptor, and a stale mode would lock every later user but root out.
  EXPECT_EQ(closePort(first), 1);
  EXPECT_FALSE(first.isOpen());
  EXPECT_FALSE(exclusiveModeOn(pty.slaveFd()));
  EXPECT_EQ(probePort(pty.slavePath(), &why), 1);
  EXPECT_EQ(why.kind, Kind::None);
  EXPECT_EQ(openPort(second, pty.slavePath(), FlowMode::None), 1)
      << serialErrorText(second.lastError());
}

// A lock held by another process also makes probe and open report InUse. When the holder leaves
// its scope the lock is released, and the probe succeeds again.
TEST(SerialPort, PortHeldByAnotherProcessIsRefused) {
  PtyPair pty;
  ASSERT_TRUE(pty.isOpen()) << pty.error();
  {
    test::LockHolder other(pty.slavePath());
    ASSERT_TRUE(other.locked());
    EXPECT_EQ(probePort(pty.slavePath()), 0);
    SerialPort port;
    EXPECT_EQ(openPort(port, pty.slavePath(), FlowMode::XonXoff), 0);
    EXPECT_EQ(port.lastError().kind, Kind::InUse) << serialErrorText(port.lastError());
  }
  EXPECT_EQ(probePort(pty.slavePath()), 1);
}

// Each failure keeps the name exactly as given. A regular file is NotATerminal, a missing path is
// NotFound, and names that are not port names are BadName. Probe and open must agree on the kind
// each time.
TEST(SerialPort, RefusesWhatIsNoUsablePort) {
  test::TempDir dir;
  test::writeFile(dir.file("plain"), "not a terminal");
  struct Case {
    std::string name;
    Kind kind;
  };
  const Case cases[] = {
      {dir.file("plain"), Kind::NotATerminal},
      {dir.file("missing"), Kind::NotFound},
      {"COM0", Kind::BadName},
      {"../ttyS0", Kind::BadName},
  };
  for (const Case& c : cases) {
    platform::SerialError why;
    EXPECT_EQ(probePort(c.name, &why), 0) << c.name;
    EXPECT_EQ(why.kind, c.kind) << c.name << ": " << serialErrorText(why);
    EXPECT_EQ(why.port, c.name);
    SerialPort port;
    EXPECT_EQ(openPort(port, c.name, FlowMode::XonXoff), 0) << c.name;
    EXPECT_FALSE(port.isOpen()) << c.name;
    EXPECT_EQ(port.lastError().kind, c.kind) << c.name << ": " << serialErrorText(port.lastError());
  }
}

// A default-constructed SerialPort fails writes with 0 and reads with a count of 0, both with
// NotOpen. Closing it still returns 1, so closePort can be called on a port that was never opened.
TEST(SerialPort, UnopenedPortFailsEveryExchange) {
  SerialPort port;
  std::uint8_t byte = 0;
  EXPECT_EQ(writeBytes(port, &byte, 1), 0);
  EXPECT_EQ(readBytes(port, &byte, 1), 0u);
  EXPECT_EQ(port.lastError().kind, Kind::NotOpen);
  EXPECT_EQ(closePort(port), 1);
}

// Root opens every device; a child that has become "nobody" meets the
// permissions an ordinary user meets on a port of the dialout group.
TEST(SerialPort, PermissionDeniedIsAnAccessRefusal) {
  PtyPair pty;
  ASSERT_TRUE(pty.isOpen()) << pty.error();
  // Exit code 77 marks a child that could not drop its privileges, such as one not running as
  // root. The parent then skips the test instead of failing it.
  constexpr int kCannotDropPrivileges = 77;
  const pid_t child = ::fork();
  if (child == 0) {
    const gid_t nobody = 65534;
    // Supplementary groups are cleared and the group is set before the user, because after setuid
    // the process could no longer change its groups.
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
      ::_exit(kCannotDropPrivileges);
    }
    platform::SerialError why;
    const bool probed = probePort(pty.slavePath(), &why) == 1;
    const bool explained =
        why.kind == Kind::AccessDenied && why.systemError == EACCES && why.port == pty.slavePath();
    ::_exit(!probed && explained ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kCannotDropPrivileges)
    GTEST_SKIP() << "cannot become another user here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A read returns what arrived once its time-out has run out.
TEST(SerialPort, SilentOrShortAnswerGivesAShortCount) {
  struct Case {
    const char* name;
    SimOptions options;
    std::size_t count;
  };
  SimOptions silent;
  silent.silent = true;
  SimOptions shortAnswer;
  shortAnswer.shortIdentification = true;
  const Case cases[] = {{"silent", silent, 0}, {"short", shortAnswer, 13}};
  for (const Case& c : cases) {
    Stamp stamp(c.options);
    EXPECT_EQ(exchange(stamp.port, test::kIdentify, 14).size(), c.count) << c.name;
    EXPECT_EQ(stamp.port.lastError().kind, Kind::ReadTimedOut) << c.name;
    EXPECT_TRUE(stamp.port.isOpen()) << c.name;
  }
}

// The Xoff comes behind the answer in the same write, so it is in force
// once the answer has been read.
TEST(SerialPort, XoffBehindAnAnswerHoldsTheNextWrite) {
  SimOptions holding;
  holding.xoffHeld = true;
  Stamp stamp(holding);
  EXPECT_EQ(exchange(stamp.port, test::kIdentify, 14).size(), 14u);
  const Bytes piece(10, '0');
  EXPECT_EQ(writeBytes(stamp.port, piece.data(), piece.size()), 0);
  EXPECT_EQ(stamp.port.lastError().kind, Kind::WriteTimedOut);
  EXPECT_TRUE(stamp.waitFor([](const SimCounts& seen) { return seen.outputHolds == 1; }));
}

TEST(SerialPort, XoffWhenFlowControlIsSwitchedOnHoldsTheFirstWrite) {
  SimOptions holding;
  holding.xoffHeld = true;
  Stamp stamp(holding, FlowMode::None);
  // Opening the port again, now with Xon/Xoff, switches flow control on while the simulator's Xoff
  // is pending. Waiting for the hold before writing means the identify command never reaches the
  // stamp, whose identification count stays 0.
  ASSERT_EQ(openPort(stamp.port, stamp.sim.slavePath(), FlowMode::XonXoff), 1);
  ASSERT_TRUE(stamp.waitFor([](const SimCounts& seen) { return seen.outputHolds == 1; }));
  EXPECT_EQ(writeBytes(stamp.port, test::kIdentify.data(), test::kIdentify.size()), 0);
  EXPECT_EQ(stamp.sim.report().snapshot().identifications, 0);
}

// hangUpAfter makes the simulator hang up partway through the exchange. The 9-byte write's result
// is cast away on purpose, because either outcome is allowed.
TEST(SerialPort, HangUpFailsAtOnceAndTheCloseStillWorks) {
  SimOptions hangingUp;
  hangingUp.hangUpAfter = 5;
  Stamp stamp(hangingUp);
  const Telegram telegram = test::telegramOf(test::patternImage());
  // Whether this write still counts as done depends on whether the stamp has
  // hung up before the write has seen its bytes leave.
  static_cast<void>(writeBytes(stamp.port, telegram.data(), 9));
  ASSERT_TRUE(stamp.waitFor([](const SimCounts& seen) { return seen.hungUp; }));

  // Hung up and not a time-out: the failure did not wait for the deadline.
  EXPECT_EQ(writeBytes(stamp.port, telegram.data() + 9, 300), 0);
  EXPECT_EQ(stamp.port.lastError().kind, Kind::HungUp);
  std::uint8_t reply[14];
  EXPECT_EQ(readBytes(stamp.port, reply, sizeof reply), 0u);
  EXPECT_EQ(stamp.port.lastError().kind, Kind::HungUp);

  EXPECT_EQ(closePort(stamp.port), 1);
  EXPECT_FALSE(stamp.port.isOpen());
}

}  // namespace
}  // namespace k36
