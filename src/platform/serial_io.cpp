// Deadline-bounded serial reads and writes on poll.
#include "platform/serial_io.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <thread>

namespace k36::platform {
namespace {

// The kernel wakes no one when the output queue runs empty, so the drain is
// watched in steps this short (about two characters at 9600 baud).
constexpr std::chrono::milliseconds kDrainStep{2};

// What one wait found: Complete with poll's revents, TimedOut once the deadline has passed, or
// Failed with an errno in error.
struct Readiness {
  SerialIoStatus status = SerialIoStatus::Complete;
  short events = 0;
  int error = 0;
};

// Rounds up, so a deadline 0.3 ms away gives 1 and not 0. A deadline already past gives 0, which
// makes poll return at once. The cap keeps a far deadline from turning negative, which poll would
// take as no limit.
int millisecondsLeft(SerialClock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SerialClock::now());
  return static_cast<int>(std::clamp<long long>(left.count(), 0, INT_MAX));
}

bool mustRetry(int error) {
  return error == EINTR || error == EAGAIN || error == EWOULDBLOCK;
}

// The errors of a port that has gone: unplugged adapter, closed pty master.
bool meansGone(int error) {
  return error == EIO || error == ENXIO || error == ENODEV;
}

SerialIoResult ended(std::size_t count, SerialIoStatus status, int error = 0) {
  return SerialIoResult{count, status, error};
}

SerialIoResult endedByError(std::size_t count, int error) {
  return meansGone(error) ? ended(count, SerialIoStatus::HungUp)
                          : ended(count, SerialIoStatus::Failed, error);
}

// The timeout is worked out again on each pass, so an EINTR cannot stretch the deadline. A poll
// that returns 0 while time was left loops again; only one made with timeout 0 reports TimedOut.
Readiness waitReady(int fd, short events, SerialClock::time_point deadline) {
  for (;;) {
    pollfd entry{fd, events, 0};
    const int timeout = millisecondsLeft(deadline);
    const int ready = ::poll(&entry, 1, timeout);
    if (ready > 0) {
      // POLLNVAL means fd is not an open descriptor, and it is reported as Failed with EBADF.
      if (entry.revents & POLLNVAL) return {SerialIoStatus::Failed, 0, EBADF};
      return {SerialIoStatus::Complete, entry.revents, 0};
    }
    if (ready == 0 && timeout == 0) return {SerialIoStatus::TimedOut, 0, 0};
    if (ready < 0 && errno != EINTR) return {SerialIoStatus::Failed, 0, errno};
  }
}

// Asks for the output queue's length every kDrainStep until the queue is empty or the deadline
// passes; count passes through unchanged.
SerialIoResult waitUntilSent(int fd, std::size_t count, SerialClock::time_point deadline) {
  for (;;) {
    int queued = 0;
    if (::ioctl(fd, TIOCOUTQ, &queued) != 0) {
      // A device without an output queue to ask about has sent what it took.
      if (errno == ENOTTY || errno == EINVAL) return ended(count, SerialIoStatus::Complete);
      return endedByError(count, errno);
    }
    if (queued <= 0) return ended(count, SerialIoStatus::Complete);
    const auto left = deadline - SerialClock::now();
    if (left <= SerialClock::duration::zero()) return ended(count, SerialIoStatus::TimedOut);
    std::this_thread::sleep_for(std::min<SerialClock::duration>(kDrainStep, left));
  }
}

}  // namespace

SerialIoResult readWithin(int fd, std::uint8_t* buffer, std::size_t length,
                          SerialClock::time_point deadline) {
  std::size_t count = 0;
  while (count < length) {
    const Readiness ready = waitReady(fd, POLLIN, deadline);
    if (ready.status != SerialIoStatus::Complete) return ended(count, ready.status, ready.error);
    // Asks only for the bytes still missing, so a reply split over several reads fills the buffer
    // in order.
    const ssize_t got = ::read(fd, buffer + count, length - count);
    if (got > 0) {
      count += static_cast<std::size_t>(got);
    } else if (got == 0) {
      return ended(count, SerialIoStatus::HungUp);
    } else if (!mustRetry(errno)) {
      return endedByError(count, errno);
    } else if (ready.events & (POLLHUP | POLLERR)) {
      // poll woke for a hang-up or an error, yet read had nothing to give. Polling again would
      // wake at once each time and spin until the deadline.
      return ended(count, SerialIoStatus::HungUp);
    }
  }
  return ended(count, SerialIoStatus::Complete);
}

SerialIoResult writeWithin(int fd, const std::uint8_t* data, std::size_t length,
                           SerialClock::time_point deadline) {
  std::size_t count = 0;
  while (count < length) {
    const Readiness ready = waitReady(fd, POLLOUT, deadline);
    if (ready.status != SerialIoStatus::Complete) return ended(count, ready.status, ready.error);
    // Woken without POLLOUT, so by POLLHUP or POLLERR.
    if (!(ready.events & POLLOUT)) return ended(count, SerialIoStatus::HungUp);
    const ssize_t put = ::write(fd, data + count, length - count);
    if (put > 0) {
      count += static_cast<std::size_t>(put);
    } else if (put < 0 && !mustRetry(errno)) {
      return endedByError(count, errno);
    }
  }
  // From here, Complete means the bytes have left the driver's queue within the same deadline, not
  // just been handed to it.
  return waitUntilSent(fd, count, deadline);
}

bool becomesWritable(int fd, SerialClock::time_point deadline) {
  const Readiness ready = waitReady(fd, POLLOUT, deadline);
  // A hang-up also ends the wait as Complete, so POLLOUT is checked as well.
  return ready.status == SerialIoStatus::Complete && (ready.events & POLLOUT);
}

}  // namespace k36::platform
