// The working copy: the file that holds the whole imprint set between runs,
// from which the current imprint is loaded and into which it is stored.
#pragma once

#include <string>

#include "storage/save_load.h"

namespace k36 {

class ImprintSet;
class Prompter;
class StringTable;

enum class Direction { Previous, Next };

enum class NavigationResult {
  Moved,         // the other imprint is current
  Impossible,    // already the first or the last imprint
  DamagedReset,  // the other imprint was damaged; the set was emptied
  DamagedClose,  // the other imprint was damaged in a read-only copy; the window must close
};

class WorkingCopy {
 public:
  // The prompter and the strings must outlive the working copy.
  WorkingCopy(std::string path, Prompter& prompter, const StringTable& strings);

  const std::string& path() const { return m_path; }
  bool writable() const { return m_writable; }
  void setWritable(bool writable) { m_writable = writable; }

  // Loads imprint n (1 to 4) into the set; false when it is damaged, and then
  // the set's current imprint number is left as it was.
  bool loadImprint(ImprintSet& set, int imprint);
  // Writes the current imprint's two sections; shows the save error and leaves
  // the set marked changed when a write fails.
  bool storeImprint(ImprintSet& set);
  NavigationResult goToImprint(ImprintSet& set, Direction direction);
  // The reaction to a damaged imprint met while loading it: with a writable
  // copy the set is emptied, with a read-only one the caller must close.
  NavigationResult reactToDamage(ImprintSet& set, int imprint);

 private:
  bool loadLine(ImprintSet& set, int line, const std::string& key);
  bool storeLine(const ImprintSet& set, int line, const std::string& key);
  void showError(int textId, int imprint);

  std::string m_path;
  Prompter& m_prompter;
  const StringTable& m_strings;
  SaveLoad m_file;
  bool m_writable = false;
};

}  // namespace k36
