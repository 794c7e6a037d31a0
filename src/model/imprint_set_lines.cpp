// Building the line expressions and checking them against the width and block limits.
#include <algorithm>

#include "model/imprint_set.h"
#include "model/preview.h"
#include "model/string_table.h"
#include "shared/string_ids.h"

namespace k36 {
namespace {

// A quoted single blank, written for each empty position that comes before an element.
constexpr std::string_view kBlankLiteral = "\" \"";

}  // namespace

int ImprintSet::elementWidth(ElementKind kind, std::string_view expression) {
  // A text is counted without its two quotes, so "\"ab\"" is 2 wide; other kinds count their
  // tokens as plus signs plus one, so "h1+h2" is 2 wide.
  const int length = static_cast<int>(expression.size());
  if (kind == ElementKind::Text) return length > 1 ? length - 2 : length;
  return static_cast<int>(std::count(expression.begin(), expression.end(), '+')) + 1;
}

RebuildOutcome ImprintSet::rebuildLines(RebuildMode mode, const CarriedElement* carried,
                                        std::optional<SlotRef> reserved) {
  RebuildOutcome outcome;
  // The flag is reset only here, so line B starts with the block state that line A left behind.
  m_blocksOver = false;
  for (Line line : kLines) {
    const bool fits = rebuildLine(line, mode, carried, reserved, outcome);
    // In a fit test, a misfit on line A stops before B, leaving B's expression and rendering from
    // the previous rebuild.
    if (mode == RebuildMode::FitTest && !fits && line == Line::A) break;
  }
  return outcome;
}

bool ImprintSet::rebuildLine(Line line, RebuildMode mode, const CarriedElement* carried,
                             std::optional<SlotRef> reserved, RebuildOutcome& outcome) {
  const std::size_t index = lineIndex(line);
  std::string& expression = m_lineExpression[index];
  expression.clear();
  m_rendered[index].clear();
  // An empty line is never extended below, so its block count from an earlier
  // rendering would otherwise still weigh on the other line's limit.
  m_preview.startLine(line);
  // Blanks for empty positions wait here and are written only when an element follows, so empty
  // positions after a line's last element add nothing.
  std::string pending;
  int pendingBlanks = 0;
  int remaining = kLineCapacity;
  bool lineFits = true;

  for (int p = 1; p <= kPositionsPerLine; ++p) {
    const bool carriedHere =
        mode == RebuildMode::FitTest && carried && reserved && *reserved == SlotRef{line, p};
    const LinePosition& placed = at({line, p});
    const ElementKind kind = carriedHere ? carried->kind : placed.kind;
    const std::string& content = carriedHere ? carried->expression : placed.expression;
    if (kind == ElementKind::Empty) {
      // There is no join before position 1, so a line that starts empty begins with the quoted
      // blank itself.
      if (p != 1) pending += '+';
      pending += kBlankLiteral;
      ++pendingBlanks;
      continue;
    }
    const int width = elementWidth(kind, content);
    // Example: with 3 remaining, two blanks pending and an element of width 2 needs 4, so the line
    // misfits. Its pending blanks are dropped, but the element is still appended. A block excess
    // found after the previous element misfits the same way.
    if (m_blocksOver || remaining < pendingBlanks + width) {
      m_reason = m_strings.text(m_blocksOver ? kStrTooManyBlocks : kStrTooManyChars);
      if (mode == RebuildMode::FitTest) outcome.fits = false;
      if (mode == RebuildMode::CommitCheck) outcome.revertRequested = true;
      lineFits = false;
      pending.clear();
    }
    if (!expression.empty() || !pending.empty()) pending += '+';
    pending += content;
    expression += pending;
    // The line is rendered as it grows, so each element costs its own length.
    m_rendered[index] = m_preview.extendLine(pending, line);
    pending.clear();
    pendingBlanks = 0;
    // The remaining count is taken from the rendered length, not from the summed widths.
    remaining = kLineCapacity - static_cast<int>(m_rendered[index].size());
    // Blocks are counted over both lines, so line B is checked against A's blocks too; the result
    // weighs on the next element, not this one.
    m_blocksOver = m_preview.blockCount(Line::A) + m_preview.blockCount(Line::B) > kBlockLimit;
  }
  m_remaining[index] = remaining;
  return lineFits;
}

}  // namespace k36
