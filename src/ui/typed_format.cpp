// Typed own formats between Unicode and the format check's bytes.
#include "ui/typed_format.h"

#include <QList>

#include "model/cp1252.h"
#include "ui/qt_bytes.h"

namespace k36::ui {

TypedFormat::TypedFormat(const QString& text) {
  const QList<uint> codePoints = text.toUcs4();
  for (const uint codePoint : codePoints) {
    const char32_t character = codePoint;
    const std::optional<unsigned char> byte = codePointToCp1252(character);
    m_characters.push_back(character);
    m_bytes.push_back(byte ? static_cast<char>(*byte) : kUnwritableCharacter);
  }
}

QString TypedFormat::statusText(const FormatDialogModel& model, FormatKind kind,
                                const std::string& wrongSuffix) const {
  const std::string& status = model.statusText();
  const bool quotesThisText =
      model.wrong() && model.ownFormatText() == m_bytes && status.size() >= wrongSuffix.size();
  if (!quotesThisText) return fromCp1252(status);
  const std::size_t restStart = m_bytes.size() - checkOwnFormat(m_bytes, kind).size();
  const std::size_t quoted = status.size() - wrongSuffix.size();
  const std::u32string shown = m_characters.substr(restStart, quoted);
  return QString::fromUcs4(shown.data(), static_cast<qsizetype>(shown.size())) +
         fromCp1252(wrongSuffix);
}

}  // namespace k36::ui
