// The working copy: the file that holds the whole imprint set between runs,
// from which the current imprint is loaded and into which it is stored.
#pragma once

#include <string>
#include <string_view>

#include "model/line.h"
#include "shared/prompter.h"
#include "storage/save_load.h"

namespace k36 {

class ImprintSet;
class StringTable;

enum class Direction { Previous, Next };

// Beside the working copy, the last damaged copy before it was mended, so
// what the damaged imprint held can still be recovered by hand.
inline constexpr std::string_view kDamagedCopySuffix = ".damaged";

// Decodes an imprint from its two section lines ("[1A]..." and "[1B]...") into
// the set, with every check that loading applies to a stored line. False when
// either line is empty (a section the file lacks) or damaged; the set then
// holds the positions decoded up to the damage.
bool decodeImprintSections(ImprintSet& set, const std::string& lineA, const std::string& lineB);

// The current imprint's line as its section line, "[1A]" and the record.
std::string storedSectionLine(const ImprintSet& set, Line line);

enum class NavigationResult {
  Moved,         // the other imprint is current
  StoreFailed,   // the changed imprint could not be stored; it stays current, changed
  Impossible,    // already the first or the last imprint
  DamagedReset,  // the other imprint was damaged; it was emptied and is current
  DamagedClose,  // the other imprint was damaged in a read-only copy; the window must close
};

class WorkingCopy {
 public:
  // The prompter and the strings must outlive the working copy.
  WorkingCopy(std::string path, Prompter& prompter, const StringTable& strings);

  const std::string& path() const { return m_path; }
  bool writable() const { return m_writable; }
  void setWritable(bool writable) { m_writable = writable; }
  // For a run that must not write the copy (no guard keeps another copy of
  // the program out): openWorkingCopy then never creates it and leaves it
  // read-only, whatever the file allows.
  void keepReadOnly() { m_keptReadOnly = true; }

  // Opens the working copy, creating it with its folders as the empty imprint
  // set when it is missing, and sets writable(). Writable, Created and
  // ReadOnly are success (ReadOnly after the read-only warning); on failure
  // the user has seen why (the invalid-file message for a file that is no
  // imprint file, then that the file could not be created) and the window
  // must close.
  FileCheckResult openWorkingCopy();
  static bool isOpened(FileCheckResult result);

  // Loads imprint n (1 to 4) into the set; false when it is damaged, and then
  // the set's current imprint number is left as it was.
  bool loadImprint(ImprintSet& set, int imprint);
  // Writes the current imprint's two sections in one rewrite, so a crash
  // never leaves one line old and the other new; shows the save error and
  // leaves the set marked changed, the file as it was, when either section
  // cannot be written.
  bool storeImprint(ImprintSet& set);
  // Whether the latest storeImprint failed; false before the first.
  bool lastStoreFailed() const { return m_lastStoreFailed; }
  // Stores a changed imprint of a writable copy first; when that fails the
  // set stays as it was, edits and all.
  NavigationResult goToImprint(ImprintSet& set, Direction direction);
  // The reaction to a damaged imprint met while loading it. With a writable
  // copy the file is kept beside it (kDamagedCopySuffix), the message says
  // where, and the imprint's two sections are emptied in one rewrite; only a
  // copy that cannot be read or lacks any of its eight sections is reset
  // whole. The emptied imprint is then current in the set. With a read-only
  // copy nothing is written and the caller must close.
  NavigationResult reactToDamage(ImprintSet& set, int imprint);

 private:
  std::string sectionLine(const std::string& key);
  bool keepDamagedCopy();
  bool holdsEverySection();
  bool emptyImprint(int imprint);
  void showError(int textId, int imprint, const std::string& detail = {});
  void showFileMessage(MessageKind kind, int textId, int titleId);

  std::string m_path;
  Prompter& m_prompter;
  const StringTable& m_strings;
  SaveLoad m_file;
  bool m_writable = false;
  bool m_keptReadOnly = false;
  bool m_lastStoreFailed = false;
};

}  // namespace k36
