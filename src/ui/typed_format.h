// The own-format box's Unicode text as the Windows-1252 format check reads it,
// and the check's verdict back in the characters the user typed.
#pragma once

#include <QString>
#include <string>

#include "composer/format_dialog_model.h"
#include "model/string_table.h"

namespace k36::ui {

// Stands for a typed character Windows-1252 cannot hold. No format accepts it
// anywhere, inside a literal or out, so the check finds the text wrong from
// that character at the latest, as it would any other foreign character.
inline constexpr char kUnwritableCharacter = '\x1A';

// What the user typed, one code point per Windows-1252 byte of the check's input.
class TypedFormat {
 public:
  TypedFormat() = default;
  explicit TypedFormat(const QString& text);

  const std::string& checkBytes() const { return m_bytes; }
  // The status line for this text, its quote shown as typed, not as the
  // check's stand-in bytes.
  QString statusText(const StatusLine& line, const StringTable& strings) const;

 private:
  std::u32string m_characters;
  std::string m_bytes;
};

}  // namespace k36::ui
