// The text tables of a language module (strings by number, captions by dialog
// and control number): UTF-8 files with one entry a line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace k36 {

// One line of a text table: its numbers and its text with escapes resolved.
struct TextTableEntry {
  std::vector<int> numbers;
  std::string text;
};

struct TextTable {
  std::vector<TextTableEntry> entries;
  // The first line that could not be read (counted from 1), 0 when all could.
  // Entries before it are kept so a caller can say what went wrong where.
  int errorLine = 0;
};

// Reads lines of the form
//     131 "Abdruck  %d"
//     102 1092 "Text"
// with exactly numbersPerEntry decimal numbers, then the text in double
// quotes, so leading and trailing blanks survive any editor. Inside the
// quotes \" \\ \n and \t stand for a quote, a backslash, a line break and a
// tab. Empty lines and lines starting with # are comments. A malformed line
// or numbers that occur twice end the reading at that line.
TextTable parseTextTable(std::string_view content, std::size_t numbersPerEntry);

}  // namespace k36
