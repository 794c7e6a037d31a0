// The stamp's side of the serial protocol, byte by byte and free of any I/O:
// the queries ESC "^", ESC "*" and ESC "#" (then ACK), and the image telegram.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "k36-sim/device_replies.h"
#include "k36-sim/sim_options.h"
#include "k36-sim/sim_report.h"
#include "k36-sim/telegram_check.h"
#include "platform/serial_termios.h"

namespace k36::sim {

inline constexpr std::uint8_t kEsc = 0x1B;
inline constexpr std::uint8_t kAck = 0x06;

class DeviceProtocol {
 public:
  // Hears of every query and telegram; telegram is the verdict for the two
  // telegram events, else null.
  using Listener = std::function<void(SimEvent event, const TelegramCheck* telegram)>;

  DeviceProtocol(SimOptions options, Listener listener);

  // Takes the next byte from the program and appends what the device
  // answers to reply. False once the device is to hang up.
  bool receive(std::uint8_t byte, Bytes& reply);

  bool inTelegram() const { return m_state == State::Telegram; }
  // Ends a telegram that stopped coming in, as refused.
  void abandonTelegram();

 private:
  enum class State { Idle, Command, Telegram };

  bool command(std::uint8_t byte, Bytes& reply);
  bool answer(const Bytes& answerBytes, Bytes& reply);
  bool telegramByte(std::uint8_t byte, Bytes& reply);
  bool hangUpNow() const;

  SimOptions m_options;
  Listener m_listener;
  State m_state = State::Idle;
  bool m_awaitingAck = false;
  Telegram m_telegram{};
  std::size_t m_telegramBytes = 0;
  std::optional<std::size_t> m_answerBytesLeft;  // before the line goes dead
};

}  // namespace k36::sim
