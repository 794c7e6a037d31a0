// The bytes each of the three files may hold, and the check after a kill
// that each holds one of them and loads whole.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "workload.h"

namespace k36::crash {

struct ExpectedFiles {
  std::array<std::string, 2> imprintFile;   // working copy and target, by version
  std::array<std::string, 2> settingsFile;  // by version
};

// Writes version 0 of all three files, the settings file beside the port
// values the program never writes here, and learns the settings file's bytes
// by letting the program write both versions. Empty optional: the program
// did not write what a run without kills must write, so no kill could be judged.
std::optional<ExpectedFiles> prepareUserData(const UserFiles& files, Workload& workload);

// Puts every file back to version 0 after a loss, so the next kill is judged
// on its own.
void restoreVersionZero(const UserFiles& files, const ExpectedFiles& expected);

// One line for each file that holds neither version or does not load whole:
// the four imprints of the working copy and the target, the whole read chain
// of the settings. Empty when nothing was lost.
std::vector<std::string> findLosses(const UserFiles& files, const ExpectedFiles& expected);

// The temporary files that killed rewrites left: in the folders of the
// working copy and the settings, which the program clears at its next start,
// and beside the Save As target, which it leaves to the user.
struct LeftTemporaries {
  int programFolders = 0;
  int targetFolder = 0;
};
LeftTemporaries countLeftTemporaries(const UserFiles& files);

}  // namespace k36::crash
