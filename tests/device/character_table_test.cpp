// Windows-1252 bytes to the stamp's character codes.
#include "device/character_table.h"

#include <gtest/gtest.h>

namespace k36 {
namespace {

TEST(CharacterTable, MapsEveryPrintableAccentAndPassesAsciiThrough) {
  struct Case {
    unsigned windows;
    unsigned device;
  };
  const Case cases[] = {
      {0xC7, 0x80},
      {0xC4, 0x8E},
      {0xC5, 0x8F},
      {0xC9, 0x90},
      {0xC6, 0x92},
      {0xD6, 0x99},
      {0xDC, 0x9A},
      {0xA3, 0x9C},
      {0xD8, 0x9D},
      {0xD1, 0xA5},
      {0xC1, 0xB5},
      {0xC0, 0xB7},
      {0xA5, 0xBE},
      {0xCA, 0xD2},
      {0xC8, 0xD4},
      {0xCD, 0xD6},
      {0xD3, 0xE0},
      {0xDA, 0xE9},
      {0x80, 0xEE},
      {0xFC, 0xFC},
      {0xFD, 0xFD},
      // Below 128 nothing changes, control bytes included.
      {0x00, 0x00},
      {0x20, 0x20},
      {0x41, 0x41},
      {0x3A, 0x3A},
      {0x7F, 0x7F},
      // Anything else of 128 or more is printed as a blank.
      {0xE4, 0x20},
      {0x81, 0x20},
      {0xA0, 0x20},
      {0xFF, 0x20},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toDeviceCode(static_cast<char>(c.windows)), c.device) << std::hex << c.windows;
  }
}

}  // namespace
}  // namespace k36
