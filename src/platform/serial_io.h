// Reading and writing a serial line within a deadline: poll for the time
// left on a monotonic clock, so a silent or stalled device costs at most the
// time-out and a vanished one fails at once.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace k36::platform {

using SerialClock = std::chrono::steady_clock;

enum class SerialIoStatus { Complete, TimedOut, HungUp, Failed };

struct SerialIoResult {
  std::size_t count = 0;  // bytes moved before the status was reached
  SerialIoStatus status = SerialIoStatus::Complete;
  int error = 0;  // errno for Failed
};

// Reads until length bytes have arrived or the deadline has passed; a
// descriptor opened with O_NONBLOCK and VMIN 1, so that a read of 0 bytes
// means the line has hung up.
SerialIoResult readWithin(int fd, std::uint8_t* buffer, std::size_t length,
                          SerialClock::time_point deadline);

// Hands every byte to the driver and then waits until they have left its
// output queue. A line held by Xoff never becomes writable or never drains,
// and so times out.
SerialIoResult writeWithin(int fd, const std::uint8_t* data, std::size_t length,
                           SerialClock::time_point deadline);

// Whether the line takes output before the deadline. The kernel has no flag
// for "stopped by Xoff"; a line held that way simply never becomes writable.
bool becomesWritable(int fd, SerialClock::time_point deadline);

}  // namespace k36::platform
