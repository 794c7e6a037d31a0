// Typed own formats between UTF-16 and the format check's bytes.
#include "composer/typed_format.h"

#include <algorithm>
#include <optional>

#include "model/cp1252.h"

namespace k36 {
namespace {

bool isHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

TypedFormat::TypedFormat(std::u16string_view text) : m_text(text) {
  std::size_t at = 0;
  while (at < text.size()) {
    m_starts.push_back(at);
    const bool pair =
        isHighSurrogate(text[at]) && at + 1 < text.size() && isLowSurrogate(text[at + 1]);
    // Windows-1252 holds characters of the first plane only, and no surrogate.
    const std::optional<unsigned char> byte = pair ? std::nullopt : codePointToCp1252(text[at]);
    m_bytes.push_back(byte ? static_cast<char>(*byte) : kUnwritableCharacter);
    at += pair ? 2 : 1;
  }
  m_starts.push_back(text.size());
}

std::u16string TypedFormat::statusText(const StatusLine& line, const StringTable& strings) const {
  if (line.textId == 0) return std::u16string();
  const std::size_t characters = m_bytes.size();
  const std::size_t first = std::min(line.quoteStart, characters);
  const std::size_t last = std::min(first + line.quoteLength, characters);
  std::u16string status = m_text.substr(m_starts[first], m_starts[last] - m_starts[first]);
  // Windows-1252 holds no character outside the first plane.
  for (const char byte : strings.text(line.textId))
    status.push_back(static_cast<char16_t>(cp1252ToCodePoint(static_cast<unsigned char>(byte))));
  return status;
}

}  // namespace k36
