// The preview renderer: turns a line expression into the template text the
// main window shows ("hh:mm", "TT.MM.JJJJ"), one character per printed
// character, and counts the line's blocks.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/line.h"
#include "model/line_renderer.h"
#include "model/string_table.h"

namespace k36 {

// Keeps the block count of the latest rendering of each line; both start at 0.
// The template letters are read from the string table at every rendering, so a
// language module loaded later is honoured; the table must outlive the Preview.
class Preview {
 public:
  explicit Preview(const StringTable& strings);
  virtual ~Preview();

  // Never fails: characters that form no token are skipped without output.
  std::string renderLine(std::string_view expression, Line line);
  int blockCount(Line line) const;

  // The same rendering of a line that grows at its end, at the cost of one
  // rendering of the whole: startLine empties the line, extendLine appends a
  // piece of its expression and gives, with the block count, what renderLine
  // gives for everything appended since.
  void startLine(Line line);
  std::string extendLine(std::string_view piece, Line line);

 private:
  const StringTable& m_strings;
  std::array<int, 2> m_blocks{};
  std::array<std::string, 2> m_letters;
  std::array<LineRenderer, 2> m_growing;
};

}  // namespace k36
