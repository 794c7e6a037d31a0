// The text element: the characters the stamp can print, and how a typed text
// becomes an element expression.
#pragma once

#include <string>
#include <string_view>

namespace k36 {

// The 66 Windows-1252 bytes a text may hold, in the order the allowed-characters
// dialog lists them.
std::string_view textCharacterSet();

// 1 when every byte of the text is in the text character set (the empty text
// included), else 0.
int isAllowedText(std::string_view text);

// The element expression of a text: the text between one pair of double quotes.
// No escaping is needed because a double quote is never an allowed character.
std::string quoteText(std::string_view text);

}  // namespace k36
