// Context-menu entries, their commands and the double-click on the palette.
#include "composer/context_menu.h"

#include "shared/string_ids.h"

namespace k36 {
namespace {

// Only the five palette sources have an entry, enabled and without a highlight. Both date sources
// share one text but keep their own commands.
std::optional<MenuEntry> sourceEntry(Target target) {
  switch (target) {
    case Target::TextSource:
      return MenuEntry{kStrAllowedChars, kCmdAllowedCharacters, true, std::nullopt};
    case Target::TimeSource:
      return MenuEntry{kStrPropertiesTime, kCmdTimeProperties, true, std::nullopt};
    case Target::Date1Source:
      return MenuEntry{kStrPropertiesDate, kCmdDate1Properties, true, std::nullopt};
    case Target::Date2Source:
      return MenuEntry{kStrPropertiesDate, kCmdDate2Properties, true, std::nullopt};
    case Target::NumberingSource:
      return MenuEntry{kStrPropertiesNumbering, kCmdNumberingProperties, true, std::nullopt};
    default:
      return std::nullopt;
  }
}

// An unknown command gives the default action, which has no dialog and no redraw. The front door
// then just closes the edit.
CommandAction dialogAction(int command) {
  switch (command) {
    case kCmdAllowedCharacters:
      return {PropertyDialog::Text, kStrTitleText, false, false};
    case kCmdTimeProperties:
      return {PropertyDialog::Time, kStrTitleTime, false, false};
    case kCmdDate1Properties:
      return {PropertyDialog::Date, kStrTitleDate1, false, false};
    case kCmdDate2Properties:
      return {PropertyDialog::Date, kStrTitleDate2, false, false};
    case kCmdNumberingProperties:
      return {PropertyDialog::Numbering, kStrTitleNumbering, false, false};
    default:
      return {};
  }
}

}  // namespace

// The subject is reset first, so a slot from an earlier menu can never be cleared by this one.
std::optional<MenuEntry> ContextMenuModel::open(const PointerPlace& place, bool dragActive) {
  m_subject.reset();
  if (dragActive) return std::nullopt;
  // Palette sources are checked before slots. A slot or a bare GridBox gets a disabled Clear
  // entry, and it becomes enabled and highlighted only over filled content. Any other place gets
  // no menu.
  if (auto entry = sourceEntry(place.target)) return entry;
  MenuEntry clear{kStrClearPosition, kCmdClearPosition, false, std::nullopt};
  if (const auto slot = slotUnder(place)) {
    const LinePosition& content = m_set.at(*slot);
    if (!content.empty()) {
      clear.enabled = true;
      clear.highlight = SlotHighlight{*slot, highlightedIcon(kindNumber(content.kind))};
      m_subject = slot;
    }
    return clear;
  }
  if (place.target == Target::GridBox) return clear;
  return std::nullopt;
}

CommandAction ContextMenuModel::command(int id) {
  if (id != kCmdClearPosition) return dialogAction(id);
  // With no subject (the slot was empty, or the subject was already used), there is nothing to
  // clear.
  if (!m_subject) return {};
  m_set.clearPosition(*m_subject);
  // The subject is reset so that a repeated Clear command does nothing.
  m_subject.reset();
  m_set.rebuildLines();
  m_set.setUnchanged(false);
  // redraw is true, so perform shows the rebuilt lines.
  return {PropertyDialog::None, 0, false, true};
}

// A target that is not a palette source gives the empty action. Only the Text source asks for the
// text box to be emptied.
CommandAction ContextMenuModel::doubleClick(Target target) const {
  const auto entry = sourceEntry(target);
  if (!entry) return {};
  CommandAction action = dialogAction(entry->command);
  action.emptyTextBox = target == Target::TextSource;
  return action;
}

void ContextMenuModel::dialogClosed() {
  // The front door shows the lines right after this call, so they are rebuilt first.
  m_set.rebuildLines();
}

}  // namespace k36
