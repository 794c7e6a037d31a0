// Slot and preview names for assistive technologies.
#include "composer/control_names.h"

#include "composer/palette_element.h"
#include "shared/string_ids.h"

namespace k36 {
namespace {

int lineNumber(Line line) {
  return static_cast<int>(lineIndex(line)) + 1;
}

std::string contentName(const StringTable& strings, const LinePosition& content) {
  switch (content.kind) {
    case ElementKind::Text:
      return fillPlaceholder(strings.text(kStrSlotText), elementText(content.expression));
    case ElementKind::Time:
      return strings.text(kStrTime);
    case ElementKind::Date1:
      return strings.text(kStrDate1);
    case ElementKind::Date2:
      return strings.text(kStrDate2);
    case ElementKind::Numbering:
      return strings.text(kStrNumbering);
    default:
      return strings.text(kStrSlotEmpty);
  }
}

}  // namespace

// The content is filled in last, so a "%d" in a user's text stays as typed.
std::string slotName(const StringTable& strings, SlotRef slot, const LinePosition& content) {
  std::string name = fillPlaceholder(strings.text(kStrSlotName), lineNumber(slot.line));
  name = fillPlaceholder(name, slot.position);
  return fillPlaceholder(name, contentName(strings, content));
}

std::string previewName(const StringTable& strings, Line line) {
  return fillPlaceholder(strings.text(kStrPreviewName), lineNumber(line));
}

}  // namespace k36
