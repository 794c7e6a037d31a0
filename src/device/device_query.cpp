// Reading the stamp's replies and the one-question exchange.
#include "device/device_query.h"

#include <algorithm>
#include <charconv>
#include <thread>

#include "device/serial_port.h"

namespace k36 {
namespace {

// The stamp needs a moment after a command before it answers.
constexpr std::chrono::milliseconds kAnswerDelay{10};

bool isNumberStart(char c) {
  return (c >= '0' && c <= '9') || c == '.';
}

}  // namespace

std::string replyText(const std::uint8_t* reply, std::size_t size, std::size_t offset) {
  if (offset >= size) return {};
  const std::uint8_t* begin = reply + offset;
  const std::uint8_t* end = std::find(begin, reply + size, std::uint8_t{0});
  return std::string(begin, end);
}

double firmwareVersion(const Identification& identification) {
  const std::string text = replyText(identification.data(), identification.size(), kFirmwareOffset);
  if (text.empty() || !isNumberStart(text.front())) return 0.0;
  double version = 0.0;
  const auto parsed =
      std::from_chars(text.data(), text.data() + text.size(), version, std::chars_format::fixed);
  return parsed.ec == std::errc() ? version : 0.0;
}

bool needsPreparation(const Identification& identification) {
  return firmwareVersion(identification) >= kPreparationFirmware;
}

bool queryDevice(const std::string& name, const DeviceBytes& command, std::uint8_t* reply,
                 std::size_t replySize, platform::SerialError* error) {
  SerialPort port;
  bool answered = openPort(port, name, FlowMode::XonXoff) == 1 &&
                  writeBytes(port, command.data(), command.size()) == 1;
  if (answered) {
    std::this_thread::sleep_for(kAnswerDelay);
    answered = readBytes(port, reply, replySize) == replySize;
  }
  if (error) *error = answered ? platform::SerialError{} : port.lastError();
  closePort(port);
  return answered;
}

bool queryIdentification(const std::string& name, Identification& identification,
                         platform::SerialError* error) {
  Identification reply{};
  if (!queryDevice(name, kIdentifyCommand, reply.data(), reply.size(), error)) return false;
  identification = reply;
  return true;
}

}  // namespace k36
