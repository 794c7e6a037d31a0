// The two versions of the user's data that the killed runs alternate
// between: two imprint sets that differ in both lines of imprint 2, and two
// sets of the seven program settings.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "storage/program_settings.h"

namespace k36::crash {

inline constexpr int kChangedImprint = 2;

// The records of imprint 2's two lines in one version.
struct ImprintVersion {
  std::string recordA;
  std::string recordB;
};

const std::array<ImprintVersion, 2>& imprintVersions();

// The eight section lines of a whole set that holds this version of imprint
// 2 beside imprints 1, 3 and 4, which never change.
std::vector<std::string> sectionLines(const ImprintVersion& version);

const std::array<ProgramSettings, 2>& settingsVersions();

}  // namespace k36::crash
