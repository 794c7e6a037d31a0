// Upper-casing and the contents rule of the text box.
#include "composer/text_box_rule.h"

#include "model/text_element.h"

namespace k36 {
namespace {

unsigned char capitalOf(unsigned char byte) {
  if (byte >= 'a' && byte <= 'z') return static_cast<unsigned char>(byte - 0x20);
  // \xE0-\xFE mirror \xC0-\xDE, except the division sign \xF7.
  if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7) return static_cast<unsigned char>(byte - 0x20);
  switch (byte) {
    case 0x9A:  // s caron
    case 0x9C:  // oe
    case 0x9E:  // z caron
      // 0x9A gives 0x8A, and likewise for the other two.
      return static_cast<unsigned char>(byte - 0x10);
    case 0xFF:  // y diaeresis
      return 0x9F;
    default:
      return byte;
  }
}

}  // namespace

char upperCaseCp1252(char byte) {
  return static_cast<char>(capitalOf(static_cast<unsigned char>(byte)));
}

std::string upperCaseCp1252(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = upperCaseCp1252(c);
  return upper;
}

bool fitsTextBox(std::string_view text) {
  // The size is counted in bytes, and each Windows-1252 byte is one character.
  return text.size() <= kTextBoxCapacity && isAllowedText(text) == 1;
}

std::string keepTextBoxContents(std::string_view previous, std::string_view proposed) {
  return std::string(fitsTextBox(proposed) ? proposed : previous);
}

TextBoxChange changeTextBox(std::string_view previous, const std::optional<std::string>& typed) {
  const std::string proposed = typed ? upperCaseCp1252(*typed) : std::string();
  // A refused or unwritable change keeps the previous contents, shown again with the caret at the
  // end; an accepted one is shown again only when upper-casing altered it, as "ab" becoming "AB".
  if (!typed || !fitsTextBox(proposed)) return {std::string(previous), true, true};
  return {proposed, proposed != *typed, false};
}

std::string textBoxContentsFrom(std::string_view text) {
  // Cutting happens before upper-casing, which keeps the length, so only a character the stamp
  // cannot print empties the result.
  return keepTextBoxContents(std::string_view(), upperCaseCp1252(text.substr(0, kTextBoxCapacity)));
}

}  // namespace k36
