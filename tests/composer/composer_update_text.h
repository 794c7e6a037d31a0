// A front-door record written as one line, so that a gesture's expected
// records read as a table: only the fields that changed appear.
#pragma once

#include <sstream>
#include <string>

#include "composer/composer_fixture.h"
#include "composer/composer_update.h"

namespace k36::test {

// A slot is named by its line letter and position; any other place is named by its target, and
// targets not listed fall to other.
inline std::string placeText(const PointerPlace& place) {
  if (const auto slot = slotUnder(place))
    return (slot->line == Line::A ? "A" : "B") + std::to_string(slot->position);
  switch (place.target) {
    case Target::TextSource:
      return "text-source";
    case Target::TimeSource:
      return "time-source";
    case Target::Date1Source:
      return "date1-source";
    case Target::Date2Source:
      return "date2-source";
    case Target::NumberingSource:
      return "numbering-source";
    case Target::TextBox:
      return "text-box";
    default:
      return "other";
  }
}

// Slots as the fixture's letters; a highlighted icon by its number.
inline std::string slotsText(const std::vector<SlotShown>& shownSlots) {
  std::string text;
  for (const SlotShown& shown : shownSlots) {
    // The empty kind's dot counts as a letter. So only an icon with no letter of its own, like
    // A3=221 under a menu, is written as a number.
    const bool plain = letterFor(shown.icon) != '.' || shown.icon == kindNumber(ElementKind::Empty);
    text += (text.empty() ? "" : ",") + placeText(slotPlace(shown.slot.line, shown.slot.position)) +
            "=" + (plain ? std::string(1, letterFor(shown.icon)) : std::to_string(shown.icon));
  }
  return text;
}

// Fields are written in a fixed order, each only when present; navigate appears only when it is
// nonzero.
inline std::string describe(const ComposerUpdate& update) {
  std::ostringstream out;
  const auto onOff = [](bool on) { return on ? "on" : "off"; };
  if (update.used) out << " used";
  if (update.pointerHeld) out << (*update.pointerHeld ? " hold" : " let-go");
  if (update.putInTextBox) out << " box=\"" << *update.putInTextBox << '"';
  if (!update.slotsShown.empty()) out << " slots=" << slotsText(update.slotsShown);
  if (update.trashIcon) out << " trash=" << *update.trashIcon;
  if (update.warning)
    out << " warning=" << (update.warning->visible ? '"' + update.warning->text + '"' : "hidden");
  if (update.cursor) out << " cursor=" << *update.cursor;
  if (update.lines)
    out << " lines=" << update.lines->remaining[0] << ":\"" << update.lines->rendered[0] << "\"/"
        << update.lines->remaining[1] << ":\"" << update.lines->rendered[1] << '"';
  if (update.undo)
    out << " undo=" << onOff(update.undo->canUndo) << " redo=" << onOff(update.undo->canRedo);
  if (update.emptyTextBox) out << " empty-box";
  if (update.focus) out << " focus=" << placeText(*update.focus);
  if (update.menu)
    out << " menu=" << update.menu->textId << ':' << update.menu->command
        << (update.menu->enabled ? "" : ":off");
  if (update.dialog) out << " dialog=" << update.dialog->titleId;
  if (update.navigate != 0) out << " navigate=" << update.navigate;
  if (update.windowHelp) out << " help";
  // Every field begins with a blank, so the first blank is cut off. A record with no fields reads
  // as a dash.
  const std::string text = out.str();
  return text.empty() ? "-" : text.substr(1);
}

}  // namespace k36::test

namespace k36 {

// GoogleTest shows a record that differs as its line.
inline void PrintTo(const ComposerUpdate& update, std::ostream* out) {
  *out << test::describe(update);
  // Appends each slot's accessible name, which describe leaves out, so a failing comparison shows
  // the names too. The function sits in k36 beside ComposerUpdate so GoogleTest finds it by
  // argument-dependent lookup.
  for (const SlotShown& shown : update.slotsShown) *out << " [" << shown.name << ']';
}

}  // namespace k36
