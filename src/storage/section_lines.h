// An imprint file's section lines (the lines after its header), and the
// current imprint put among them as the window shows it.
#pragma once

#include <string>
#include <vector>

namespace k36 {

class ImprintSet;

// The lines after the header of an imprint file; false when the file cannot
// be read or does not begin with the header line.
bool readSectionLines(const std::string& path, std::vector<std::string>& sectionLines);

// Puts the current imprint's two sections, as the set holds them, in place
// of the lines with their keys. An imprint the working copy could not take
// (a failed store, a read-only copy) exists only on the screen; whatever is
// made from the copy's lines then still holds what the user sees.
void putShownImprint(const ImprintSet& set, std::vector<std::string>& sectionLines);

}  // namespace k36
