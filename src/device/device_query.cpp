// Reading the stamp's replies and the one-question exchange.
#include "device/device_query.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <thread>

#include "device/serial_port.h"

namespace k36 {
namespace {

// The stamp needs a moment after a command before it answers.
constexpr std::chrono::milliseconds kAnswerDelay{10};

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The blanks a C number parse skips before a number, whatever the locale.
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::size_t skipDigits(const std::string& text, std::size_t at) {
  while (at < text.size() && isDigit(text[at])) ++at;
  return at;
}

// Where the decimal number that starts at begin ends: digits with an
// optional point, at least one digit, then an exponent only when it has
// digits of its own. begin itself when there is no number.
std::size_t decimalEnd(const std::string& text, std::size_t begin) {
  const std::size_t integerEnd = skipDigits(text, begin);
  std::size_t end = integerEnd;
  if (end < text.size() && text[end] == '.') end = skipDigits(text, end + 1);
  if (integerEnd == begin && end <= begin + 1) return begin;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t exponentEnd = skipDigits(text, exponent);
    if (exponentEnd > exponent) end = exponentEnd;
  }
  return end;
}

// A number too large for a double reads as infinity and one too small as
// zero, as strtod has them.
double outOfRange(const std::string& number, bool negative) {
  const std::size_t exponent = number.find_first_of("eE");
  const bool tiny = exponent != std::string::npos && number[exponent + 1] == '-';
  const double magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  return negative ? -magnitude : magnitude;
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
  std::size_t at = 0;
  while (at < text.size() && isBlank(text[at])) ++at;
  const bool negative = at < text.size() && text[at] == '-';
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const std::size_t end = decimalEnd(text, at);
  if (end == at) return 0.0;
  const std::string number = text.substr(at, end - at);
  double version = 0.0;
  const auto parsed = std::from_chars(number.data(), number.data() + number.size(), version,
                                      std::chars_format::general);
  if (parsed.ec == std::errc::result_out_of_range) return outOfRange(number, negative);
  return negative ? -version : version;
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
