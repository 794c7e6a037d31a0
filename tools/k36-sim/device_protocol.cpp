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
    : m_options(std::move(options)),
      m_listener(std::move(listener)),
      m_answerBytesLeft(m_options.hangUpInAnswer) {}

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
    return command(byte, reply);
  }
  if (byte == kEsc) {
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

bool DeviceProtocol::command(std::uint8_t byte, Bytes& reply) {
  switch (byte) {
    case '^':
      m_listener(SimEvent::Identification, nullptr);
      return answer(identificationReply(m_options), reply);
    case '*':
      m_listener(SimEvent::Bootware, nullptr);
      return answer(bootwareReply(m_options), reply);
    case '#':
      m_listener(SimEvent::Preparation, nullptr);
      m_awaitingAck = true;
      return answer(preparationReply(m_options), reply);
    default:
      break;
  }
  return true;
}

// Stray bytes first, then the answer; cut where the line is to go dead, and
// false then.
bool DeviceProtocol::answer(const Bytes& answerBytes, Bytes& reply) {
  if (m_options.silent) return true;
  Bytes said = strayBytes(m_options.strayBytes);
  said.insert(said.end(), answerBytes.begin(), answerBytes.end());
  if (m_answerBytesLeft && said.size() > *m_answerBytesLeft) {
    reply.insert(reply.end(), said.begin(),
                 said.begin() + static_cast<std::ptrdiff_t>(*m_answerBytesLeft));
    return false;
  }
  if (m_answerBytesLeft) *m_answerBytesLeft -= said.size();
  reply.insert(reply.end(), said.begin(), said.end());
  // Right behind the answer, in the same write: the program's terminal takes
  // both in one pass, so its output is held by the time it has the answer,
  // and the answer's bytes stay where the program expects them.
  if (m_options.xoffHeld) reply.push_back(platform::kXoff);
  return true;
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
