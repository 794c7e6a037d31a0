// The two lines of an imprint.
#pragma once

#include <array>
#include <cstddef>

namespace k36 {

enum class Line { A, B };

inline constexpr std::array<Line, 2> kLines{Line::A, Line::B};

// Where a line's value sits in a pair of per-line values.
constexpr std::size_t lineIndex(Line line) {
  return line == Line::B ? 1 : 0;
}

// The letter that names the line in section tags and labels ("1A", "26B").
constexpr char lineLetter(Line line) {
  return line == Line::B ? 'B' : 'A';
}

}  // namespace k36
