// Renders a line expression into its template text from the front, whole or
// piece by piece.
#pragma once

#include <string>
#include <string_view>

namespace k36 {

// Fed in pieces, it gives after each the same result as a rendering of all the
// pieces together: characters whose meaning the next ones decide (a token
// begun, a quote that may open a lone blank) wait for the next piece. Every
// step consumes at least one character, so rendering ends on any input. The
// letters must outlive the renderer.
class LineRenderer {
 public:
  explicit LineRenderer(std::string_view letters = {}) : m_letters(letters) {}

  void append(std::string_view piece);

  struct Result {
    std::string text;
    int blocks = 0;
  };
  // Everything appended, rendered as if the expression ended here.
  Result result() const;

 private:
  void read(bool atEnd);
  std::size_t outsideStep(std::string_view rest, bool atEnd);
  std::size_t openQuote(std::string_view rest, bool atEnd);
  std::size_t literalStep(std::string_view rest);
  std::size_t takeToken(std::string_view rest, bool atEnd);
  char letter(std::size_t index) const;

  std::string_view m_letters;
  std::string m_waiting;
  std::string m_output;
  int m_blocks = 0;
  bool m_insideQuotes = false;
};

}  // namespace k36
