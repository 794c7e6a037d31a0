// The allowed text characters and the quoting of text elements.
#include "model/text_element.h"

namespace k36 {

namespace {

// Windows-1252: \x80 euro, \xA3 pound, \xA5 yen, then the accented capitals
// A-acute, A-umlaut, A-grave, A-ring, AE, C-cedilla, E-acute, E-grave,
// E-circumflex, I-acute, N-tilde, O-acute, O-umlaut, O-stroke, U-acute, U-umlaut.
constexpr std::string_view kTextCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890+-*.,:$&/@"
    "\x80\xA3\xA5"
    "\xC1\xC4\xC0\xC5\xC6\xC7\xC9\xC8\xCA\xCD\xD1\xD3\xD6\xD8\xDA\xDC"
    " ";

static_assert(kTextCharacters.size() == 66, "the stamp prints exactly 66 text characters");

}  // namespace

std::string_view textCharacterSet() {
  return kTextCharacters;
}

int isAllowedText(std::string_view text) {
  for (char c : text) {
    if (kTextCharacters.find(c) == std::string_view::npos) return 0;
  }
  return 1;
}

std::string quoteText(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  quoted += text;
  quoted += '"';
  return quoted;
}

}  // namespace k36
