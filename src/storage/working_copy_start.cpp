// Settings first, then the working copy, then the current imprint.
#include "storage/working_copy_start.h"

#include "model/imprint_set.h"
#include "shared/no_throw.h"
#include "storage/working_copy.h"

namespace k36 {
namespace {

bool start(WorkingCopy& copy, ImprintSet& set, SettingsStore& store, ProgramSettings& settings) {
  // The chain looks the stored imprint up in the working copy, so on a first
  // run, before the copy exists, it stops at once.
  if (loadProgramSettings(store, copy.path(), settings) == SettingsChain::Stopped)
    applyDefaultSettings(settings);
  set.setCurrentImprint(settings.currentImprint);
  if (!WorkingCopy::isOpened(copy.openWorkingCopy())) return false;
  const int imprint = set.currentNumber();
  if (copy.loadImprint(set, imprint)) return true;
  return copy.reactToDamage(set, imprint) != NavigationResult::DamagedClose;
}

}  // namespace

bool startWorkingCopy(WorkingCopy& copy, ImprintSet& set, SettingsStore& store,
                      ProgramSettings& settings) {
  return withoutThrowing(false, [&] { return start(copy, set, store, settings); });
}

}  // namespace k36
