// What the simulated stamp makes of an image telegram: the checks of its
// frame and check byte, and the image decoded from its hexadecimal payload.
#pragma once

#include <string>

#include "device/image_telegram.h"

namespace k36::sim {

struct TelegramCheck {
  bool accepted = false;
  std::string refusal;  // why it was refused; empty when accepted
  // The raw image as far as the telegram carries it: "RA01" and the four
  // imprint blocks (bytes 0 to 811). The terminator and the code rows
  // (812 to 983) never travel, so they stay zero here.
  RawImage image{};
  Telegram telegram{};  // the bytes as they came
};

// Checks, in this order: STX, the command "A2", the length field "001620",
// ETX, the check byte, the image's "RA01", then that every further payload
// character is an upper-case hexadecimal digit.
TelegramCheck checkTelegram(const Telegram& telegram);

}  // namespace k36::sim
