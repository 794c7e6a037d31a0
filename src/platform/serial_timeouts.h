// How long a serial read or write of a number of bytes may take: one rule for
// the device link's deadlines and for the time-out block of a Windows COM port.
#pragma once

#include <chrono>
#include <cstddef>

namespace k36::platform {

inline constexpr long long kReadMsPerByte = 2;
inline constexpr long long kReadMsConstant = 1000;
inline constexpr long long kWriteMsPerByte = 20;
inline constexpr long long kWriteMsConstant = 500;

// How long a read of length bytes may wait for them.
constexpr std::chrono::milliseconds readTimeout(std::size_t length) {
  return std::chrono::milliseconds(kReadMsPerByte * static_cast<long long>(length) +
                                   kReadMsConstant);
}

// How long a write of length bytes may take until they have left the port.
constexpr std::chrono::milliseconds writeTimeout(std::size_t length) {
  return std::chrono::milliseconds(kWriteMsPerByte * static_cast<long long>(length) +
                                   kWriteMsConstant);
}

}  // namespace k36::platform
