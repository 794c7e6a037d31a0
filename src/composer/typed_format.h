// The own-format box's text as the Windows-1252 format check reads it, and the
// check's verdict worded back in the characters the user typed. Both windows
// hold their text boxes in UTF-16.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "composer/format_dialog_model.h"
#include "model/string_table.h"

namespace k36 {

// Stands for a typed character Windows-1252 cannot hold. No format accepts it
// anywhere, inside a literal or out, so the check finds the text wrong from
// that character at the latest, as it would any other foreign character.
inline constexpr char kUnwritableCharacter = '\x1A';

// What the user typed, one Windows-1252 byte of the check's input for each
// character: a surrogate pair is one character, a lone surrogate one that
// Windows-1252 cannot hold.
class TypedFormat {
 public:
  TypedFormat() = default;
  explicit TypedFormat(std::u16string_view text);

  const std::string& checkBytes() const { return m_bytes; }
  // The status line for this text, its quote shown as typed, not as the
  // check's stand-in bytes; empty for an empty line.
  std::u16string statusText(const StatusLine& line, const StringTable& strings) const;

 private:
  std::u16string m_text;
  std::vector<std::size_t> m_starts;  // where each character starts in m_text
  std::string m_bytes;
};

}  // namespace k36
