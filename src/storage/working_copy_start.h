// The working copy's share of opening the main window.
#pragma once

#include "storage/program_settings.h"
#include "storage/settings_store.h"

namespace k36 {

class ImprintSet;
class WorkingCopy;

// Reads the program settings (the defaults when the chain stops), opens the
// working copy and loads the current imprint into the set, with the set's
// imprint number taken from the settings. A damaged
// imprint resets a writable working copy. False when the window must close
// at once, without storing or saving anything: the working copy cannot be
// opened, or its current imprint is damaged and it is read-only. The user has
// been told why.
bool startWorkingCopy(WorkingCopy& copy, ImprintSet& set, SettingsStore& store,
                      ProgramSettings& settings);

}  // namespace k36
