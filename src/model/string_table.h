// Texts by number, as a language module supplies them. The core carries the
// German table as its built-in default so it can run without any module.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace k36 {

// Texts are Windows-1252 bytes. A number the table does not hold gives the
// empty text, so a language module with a gap never stops the program.
class StringTable {
 public:
  static StringTable german();

  std::string text(int id) const;
  bool contains(int id) const { return m_texts.count(id) != 0; }
  void set(int id, std::string text) { m_texts[id] = std::move(text); }
  const std::map<int, std::string>& all() const { return m_texts; }

 private:
  std::map<int, std::string> m_texts;
};

// Fills the first "%d" or "%s" of a message text, as the string table's
// printf-style placeholders expect; other text is kept byte for byte.
std::string fillPlaceholder(std::string_view pattern, std::string_view value);
std::string fillPlaceholder(std::string_view pattern, int value);

}  // namespace k36
