// Rendering of line expressions into preview templates, with the block count.
#include "model/preview.h"

#include "shared/string_ids.h"

namespace k36 {

Preview::Preview(const StringTable& strings) : m_strings(strings) {}

Preview::~Preview() = default;

// Uses a fresh renderer each time, and result() treats the expression as ended.
std::string Preview::renderLine(std::string_view expression, Line line) {
  const std::string letters = m_strings.text(kStrTemplateLetters);
  LineRenderer renderer(letters);
  renderer.append(expression);
  LineRenderer::Result result = renderer.result();
  // Only this line's count is replaced; the other line keeps its last count.
  m_blocks[lineIndex(line)] = result.blocks;
  return std::move(result.text);
}

int Preview::blockCount(Line line) const {
  return m_blocks[lineIndex(line)];
}

void Preview::startLine(Line line) {
  const std::size_t index = lineIndex(line);
  // The renderer holds only a view of its letters, so they are stored here beside it and must stay
  // alive for as long as m_growing uses them.
  m_letters[index] = m_strings.text(kStrTemplateLetters);
  m_growing[index] = LineRenderer(m_letters[index]);
  m_blocks[index] = 0;
}

std::string Preview::extendLine(std::string_view piece, Line line) {
  const std::size_t index = lineIndex(line);
  m_growing[index].append(piece);
  // result() is const: it renders the waiting characters as if at the end without consuming them,
  // so the next extendLine carries on from the same state.
  LineRenderer::Result result = m_growing[index].result();
  m_blocks[index] = result.blocks;
  return std::move(result.text);
}

}  // namespace k36
