// The preview renderer: turns a line expression into the template text the
// main window shows ("hh:mm", "TT.MM.JJJJ"), one character per printed
// character, and counts the line's blocks.
#pragma once

#include <string>
#include <string_view>

#include "model/string_table.h"

namespace k36 {

// Keeps the block count of the latest rendering of each line; both start at 0.
// The template letters are read from the string table at every rendering, so a
// language module loaded later is honoured; the table must outlive the Preview.
class Preview {
 public:
  explicit Preview(const StringTable& strings);
  virtual ~Preview();

  // Line 1 is line A, any other number line B. Never fails: characters that
  // form no token are skipped without output.
  std::string renderLine(std::string_view expression, int line);
  int blockCount(int line) const;

 private:
  const StringTable& m_strings;
  int m_blocksA = 0;
  int m_blocksB = 0;
};

}  // namespace k36
