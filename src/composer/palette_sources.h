// The five palette sources, listed once: the control that shows each, the
// place it is to the composer and the kind of element it hands out.
#pragma once

#include <optional>

#include "composer/pointer_place.h"
#include "model/element_kind.h"
#include "shared/control_ids.h"

namespace k36 {

struct PaletteSource {
  int control;
  Target target;
  ElementKind kind;
};

// In the order the keyboard visits them, left to right across the palette.
inline constexpr PaletteSource kPaletteSources[] = {
    {kCtlTextSource, Target::TextSource, ElementKind::Text},
    {kCtlTimeSource, Target::TimeSource, ElementKind::Time},
    {kCtlDate1Source, Target::Date1Source, ElementKind::Date1},
    {kCtlDate2Source, Target::Date2Source, ElementKind::Date2},
    {kCtlNumberingSource, Target::NumberingSource, ElementKind::Numbering},
};

inline std::optional<PaletteSource> sourceShownBy(int control) {
  for (const PaletteSource& source : kPaletteSources)
    if (source.control == control) return source;
  return std::nullopt;
}

inline std::optional<PaletteSource> sourceAt(Target target) {
  for (const PaletteSource& source : kPaletteSources)
    if (source.target == target) return source;
  return std::nullopt;
}

}  // namespace k36
