// File dialog filters from the core's "description|patterns|" form to Qt's.
#pragma once

#include <QStringList>
#include <string_view>

namespace k36::ui {

// "Imprint sets|*.pce|" gives "Imprint sets (*.pce)": one Qt name filter per
// pair of description and patterns, patterns separated by ";" becoming
// separated by blanks. The text is Windows-1252; a pair without patterns is
// dropped.
QStringList qtNameFilters(std::string_view filter);

}  // namespace k36::ui
