// Element kinds. Each number is at once the grid icon, the kind stored in line
// records and files, and the encoder's input, so the values are fixed.
#pragma once

namespace k36 {

enum class ElementKind : int {
  Empty = 240,
  Text = 162,
  Time = 156,
  Date1 = 211,
  Date2 = 242,
  Numbering = 214,
};

// Marks a slot reserved for a carried element during a drag; never stored.
inline constexpr int kPlaceholderIcon = 151;

inline constexpr int kImprintCount = 4;
inline constexpr int kDisplayOffset = 25;
inline constexpr int kPositionsPerLine = 20;
inline constexpr int kLineCapacity = 20;
inline constexpr int kBlockLimit = 15;

// The kind for a stored kind number, or false when the number names no kind
// a line may hold (Empty included).
bool kindFromNumber(int number, ElementKind& kind);
bool isSingleUse(ElementKind kind);
// The highlighted icon of a kind, and back; any other number maps to Empty.
int highlightedIcon(int kindIcon);
int plainIcon(int highlighted);

inline int kindNumber(ElementKind kind) {
  return static_cast<int>(kind);
}
inline int displayNumber(int imprint) {
  return imprint + kDisplayOffset;
}

}  // namespace k36
