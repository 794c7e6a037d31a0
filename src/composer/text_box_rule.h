// The rule of the text box from which text elements are made: what it keeps of
// a change, and the upper-casing its control applies to typed letters.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace k36 {

inline constexpr std::size_t kTextBoxCapacity = 20;

// The capital of a Windows-1252 letter (a to z, the accented small letters,
// \x9A \x9C \x9E \xFF); any other byte unchanged. \xDF and \xB5 stay, having
// no single-byte capital.
char upperCaseCp1252(char byte);
std::string upperCaseCp1252(std::string_view text);

// True when the text box can hold the text: at most 20 characters, each one
// the stamp can print.
bool fitsTextBox(std::string_view text);

// The contents to keep after a change (typing or pasting): the proposal when
// the box can hold it, else the previous contents.
std::string keepTextBoxContents(std::string_view previous, std::string_view proposed);

// What the box shows after a change: the contents it keeps, and whether it
// must be given them again, which an upper-casing needs with the caret where
// it was and a refused change with the caret at the end.
struct TextBoxChange {
  std::string contents;
  bool showAgain = false;
  bool caretAtEnd = false;

  bool operator==(const TextBoxChange& other) const {
    return contents == other.contents && showAgain == other.showAgain &&
           caretAtEnd == other.caretAtEnd;
  }
};

// typed is the box's new text in Windows-1252, or nothing when it holds a
// character that code page cannot write, which the stamp cannot print either.
TextBoxChange changeTextBox(std::string_view previous, const std::optional<std::string>& typed);

// What an empty box keeps of a text put in from outside, such as the one the
// settings held: its first 20 characters upper-cased, or nothing when the
// box cannot hold them.
std::string textBoxContentsFrom(std::string_view text);

}  // namespace k36
