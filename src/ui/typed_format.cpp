// Typed own formats between Unicode and the format check's bytes.
#include "ui/typed_format.h"

#include <QList>
#include <algorithm>

#include "model/cp1252.h"
#include "ui/qt_bytes.h"

namespace k36::ui {

// Each code point goes into m_characters as typed and adds exactly one byte to m_bytes: its
// Windows-1252 byte, or kUnwritableCharacter when it has none. So index i names the same character
// in both strings.
TypedFormat::TypedFormat(const QString& text) {
  const QList<uint> codePoints = text.toUcs4();
  for (const uint codePoint : codePoints) {
    const char32_t character = codePoint;
    const std::optional<unsigned char> byte = codePointToCp1252(character);
    m_characters.push_back(character);
    m_bytes.push_back(byte ? static_cast<char>(*byte) : kUnwritableCharacter);
  }
}

QString TypedFormat::statusText(const StatusLine& line, const StringTable& strings) const {
  // A textId of zero means no status line, shown as an empty string.
  if (line.textId == 0) return QString();
  // Clamping keeps substr from throwing when quoteStart lies past the end; substr itself shortens
  // an overlong quoteLength. With 5 characters and quoteStart 7, start is 5 and the quote is
  // empty.
  const std::size_t start = std::min(line.quoteStart, m_characters.size());
  const std::u32string quote = m_characters.substr(start, line.quoteLength);
  return QString::fromUcs4(quote.data(), static_cast<qsizetype>(quote.size())) +
         fromCp1252(strings.text(line.textId));
}

}  // namespace k36::ui
