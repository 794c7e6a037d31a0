// The current imprint in memory and the rules by which it is edited: widths,
// the block limit, making room for a drop, single use of a kind, line records.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/element_kind.h"
#include "model/line.h"

namespace k36 {

class Preview;
class StringTable;

struct LinePosition {
  ElementKind kind = ElementKind::Empty;
  std::string expression;

  bool empty() const { return kind == ElementKind::Empty; }
  bool operator==(const LinePosition& other) const {
    return kind == other.kind && expression == other.expression;
  }
};

using ImprintLine = std::array<LinePosition, kPositionsPerLine>;

struct Imprint {
  std::array<ImprintLine, 2> lines;

  bool operator==(const Imprint& other) const { return lines == other.lines; }
  bool operator!=(const Imprint& other) const { return !(*this == other); }
};

// A grid cell: line A or B, position 1 to 20.
struct SlotRef {
  Line line = Line::A;
  int position = 1;
  bool operator==(const SlotRef& other) const {
    return line == other.line && position == other.position;
  }
};

// The element a drag carries; the origin is set when it was taken from the grid.
struct CarriedElement {
  ElementKind kind = ElementKind::Empty;
  std::string expression;
  std::optional<SlotRef> origin;
};

// One copy made by makeRoom, kept only so the copy can be undone.
struct Move {
  int source = 0;
  LinePosition content;
  int destination = 0;
};
using MoveJournal = std::vector<Move>;

enum class RebuildMode { Normal, FitTest, CommitCheck };

struct RebuildOutcome {
  bool fits = true;              // fit test: the carried element fits
  bool revertRequested = false;  // commit check: the last change must be undone
};

struct NavigationState {
  bool previous = false;
  bool next = false;
};

class ImprintSet {
 public:
  // Both references must outlive the set; the preview renders the lines.
  ImprintSet(Preview& preview, const StringTable& strings);

  const std::string& currentImprint() const { return m_currentImprint; }
  void setCurrentImprint(std::string number) { m_currentImprint = std::move(number); }
  // The decimal value of currentImprint, 0 when it holds no digits.
  int currentNumber() const;

  const LinePosition& at(SlotRef slot) const;
  const ImprintLine& line(Line line) const { return m_imprint.lines[lineIndex(line)]; }
  // Both lines as they stand, for taking an edit back later.
  const Imprint& imprint() const { return m_imprint; }
  // Puts both lines back as a snapshot holds them and rebuilds them. A
  // restore that alters the lines marks the imprint changed, so what it
  // brings back is stored as any edit is.
  void restoreImprint(const Imprint& imprint);
  // A single-use kind is available while neither line holds it.
  bool kindAvailable(ElementKind kind) const;

  bool unchanged() const { return m_unchanged; }
  void setUnchanged(bool unchanged) { m_unchanged = unchanged; }

  const std::string& lineExpression(Line line) const { return m_lineExpression[lineIndex(line)]; }
  const std::string& renderedLine(Line line) const { return m_rendered[lineIndex(line)]; }
  int remainingChars(Line line) const { return m_remaining[lineIndex(line)]; }
  bool blocksOver() const { return m_blocksOver; }
  void clearBlocksOver() { m_blocksOver = false; }
  // Why the last rebuild found an element that does not fit, for the warning label.
  const std::string& reasonText() const { return m_reason; }
  // The caption of the current imprint, "Abdruck  26" and so on.
  std::string caption() const;

  static int elementWidth(ElementKind kind, std::string_view expression);

  // In fit-test mode the reserved slot counts as holding the carried element.
  RebuildOutcome rebuildLines(RebuildMode mode = RebuildMode::Normal,
                              const CarriedElement* carried = nullptr,
                              std::optional<SlotRef> reserved = std::nullopt);

  bool makeRoom(Line line, int target, MoveJournal& moves);
  void undoMoves(Line line, const MoveJournal& moves);
  std::optional<CarriedElement> takeElement(SlotRef slot);
  // Places the element at the target, pushing neighbours aside; a refused or
  // undone drop puts a grid element back at its origin. The journal keeps
  // the moves of an accepted drop.
  bool dropElement(const CarriedElement& carried, SlotRef target, MoveJournal& moves);
  // Undoes an accepted drop whose commit check failed later.
  void revertDrop(const CarriedElement& carried, SlotRef target, const MoveJournal& moves);
  void returnToOrigin(const CarriedElement& carried);
  void clearPosition(SlotRef slot);

  std::string encodeLine(Line line) const;
  // False when the record is damaged; positions up to the damage stay decoded.
  bool decodeLine(Line line, std::string_view record);
  // Empties both lines without marking the imprint changed.
  void clearAll();

  static NavigationState navigationState(int imprint);

 private:
  LinePosition& cell(Line line, int position);
  void put(SlotRef slot, ElementKind kind, std::string expression);
  bool rebuildLine(Line line, RebuildMode mode, const CarriedElement* carried,
                   std::optional<SlotRef> reserved, RebuildOutcome& outcome);

  Preview& m_preview;
  const StringTable& m_strings;
  std::string m_currentImprint = "1";
  Imprint m_imprint;
  bool m_unchanged = true;
  std::array<std::string, 2> m_lineExpression;
  std::array<std::string, 2> m_rendered;
  std::array<int, 2> m_remaining{kLineCapacity, kLineCapacity};
  bool m_blocksOver = false;
  std::string m_reason;
};

}  // namespace k36
