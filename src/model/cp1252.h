// Conversion between the core's Windows-1252 bytes and UTF-8 at the edges.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace k36 {

// Every byte has a code point; the five bytes Windows-1252 leaves undefined
// map to the C1 controls of the same value, so the conversion is lossless.
std::string cp1252ToUtf8(std::string_view bytes);
// Nothing when the text is not valid UTF-8 or holds a character that
// Windows-1252 cannot write.
std::optional<std::string> utf8ToCp1252(std::string_view text);

char32_t cp1252ToCodePoint(unsigned char byte);
// The byte for a code point, or nothing when Windows-1252 has none.
std::optional<unsigned char> codePointToCp1252(char32_t codePoint);

}  // namespace k36
