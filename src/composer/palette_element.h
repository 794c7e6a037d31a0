// What the palette hands out when a drag starts on one of its sources, and the
// text a text element gives back when it is dropped on the text box.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "composer/pointer_place.h"
#include "model/imprint_set.h"

namespace k36 {

// The values the window's palette offers at the moment of a press: the text
// box contents and the current formats of the property dialogs (Date 1 and
// Date 2 share the date dialog's format).
struct PaletteValues {
  std::string textBox;
  std::string timeFormat;
  std::string dateFormat;
  std::string numberingExpression;
};

// The kind a palette source hands out; nothing for a target that is no source.
std::optional<ElementKind> sourceKind(Target target);

// The element a source of the given kind hands out, or nothing when its value
// cannot make one: a text box holding no printable character (blanks alone) or
// a character the stamp cannot print, or an expression that a line record
// could not carry back, since a placed element must survive being stored.
std::optional<CarriedElement> paletteElement(ElementKind kind, const PaletteValues& values);

// The text between a text element's quotes.
std::string elementText(std::string_view expression);

}  // namespace k36
