// The stamp's protocol state machine.
#include "k36-sim/device_protocol.h"

namespace k36::sim {
namespace {

// The telegram's frame and hexadecimal payload never hold ESC or STX; only
// the check byte at the end may. Either of them earlier means the program
// gave up on the telegram and started over.
constexpr std::size_t kCheckByteOffset = kTelegramSize - 1;

bool startsOver(std::size_t offset, std::uint8_t byte) {
  return offset < kCheckByteOffset && (byte == kEsc || byte == kStx);
}

}  // namespace

DeviceProtocol::DeviceProtocol(SimOptions options, Listener listener)
    : m_options(std::move(options)), m_listener(std::move(listener)) {}

bool DeviceProtocol::receive(std::uint8_t byte, Bytes& reply) {
  if (m_state == State::Telegram) return telegramByte(byte, reply);
  if (m_awaitingAck) {
    m_awaitingAck = false;
    if (byte == kAck) {
      m_listener(SimEvent::PreparationAcknowledged, nullptr);
      return true;
    }
  }
  if (m_state == State::Command) {
    m_state = State::Idle;
    command(byte, reply);
  } else if (byte == kEsc) {
    m_state = State::Command;
  } else if (byte == kStx) {
    m_state = State::Telegram;
    m_telegram[0] = byte;
    m_telegramBytes = 1;
    return !hangUpNow();
  }
  return true;
}

void DeviceProtocol::abandonTelegram() {
  if (m_state != State::Telegram) return;
  m_state = State::Idle;
  TelegramCheck incomplete;
  incomplete.refusal = "incomplete telegram";
  m_listener(SimEvent::TelegramRefused, &incomplete);
}

void DeviceProtocol::command(std::uint8_t byte, Bytes& reply) {
  switch (byte) {
    case '^':
      m_listener(SimEvent::Identification, nullptr);
      answer(identificationReply(m_options), reply);
      break;
    case '*':
      m_listener(SimEvent::Bootware, nullptr);
      answer(bootwareReply(m_options), reply);
      break;
    case '#':
      m_listener(SimEvent::Preparation, nullptr);
      answer(preparationReply(m_options), reply);
      m_awaitingAck = true;
      break;
    default:
      break;
  }
}

void DeviceProtocol::answer(const Bytes& answerBytes, Bytes& reply) const {
  if (m_options.silent) return;
  reply.insert(reply.end(), answerBytes.begin(), answerBytes.end());
  // Right behind the answer, in the same write: the program's terminal takes
  // both in one pass, so its output is held by the time it has the answer,
  // and the answer's bytes stay where the program expects them.
  if (m_options.xoffHeld) reply.push_back(platform::kXoff);
}

bool DeviceProtocol::telegramByte(std::uint8_t byte, Bytes& reply) {
  if (startsOver(m_telegramBytes, byte)) {
    abandonTelegram();
    return receive(byte, reply);
  }
  m_telegram[m_telegramBytes++] = byte;
  if (m_telegramBytes == kTelegramSize) {
    m_state = State::Idle;
    const TelegramCheck check = checkTelegram(m_telegram);
    m_listener(check.accepted ? SimEvent::TelegramAccepted : SimEvent::TelegramRefused, &check);
  }
  return !hangUpNow();
}

bool DeviceProtocol::hangUpNow() const {
  return m_options.hangUpAfter && m_telegramBytes == *m_options.hangUpAfter;
}

}  // namespace k36::sim
