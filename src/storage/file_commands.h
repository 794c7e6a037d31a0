// The two file commands of the main window: Open copies an imprint file into
// the working copy, Save As copies the working copy into an imprint file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "storage/save_load.h"

namespace k36 {

class ImprintSet;
class Prompter;
class StringTable;
class WorkingCopy;

inline constexpr std::string_view kImprintFilePattern = "*.pce";
inline constexpr std::string_view kImprintFileExtension = "pce";
// Handed to message 113 for language modules whose text names the program.
inline constexpr std::string_view kProgramTitle = "Marquetto K36 Vodex";

enum class FileCommandResult {
  Cancelled,  // the user closed the dialog; nothing changed
  Done,       // Open: imprint 1 was loaded afresh; Save As: the file was written
  Refused,    // a message told the user why nothing was written
};

// Both commands start their dialog with exportPath and set it to every
// accepted choice, so the next dialog, and the next run, start there.
class FileCommands {
 public:
  // All three must outlive the commands.
  FileCommands(WorkingCopy& copy, Prompter& prompter, const StringTable& strings);

  // Asks again until the user cancels or picks a writable imprint file. Each
  // of the file's four imprints is checked first: its two section lines at
  // their own places, and its records loading as the working copy's do. A
  // file with a damaged imprint is refused with a message naming the file
  // and the imprint; the working copy and the set stay as they were. A sound
  // file replaces the working copy in one write, and imprint 1 is loaded;
  // changes not stored are given up. With a read-only working copy the write
  // fails silently and imprint 1 is reloaded all the same.
  FileCommandResult importImprintFile(ImprintSet& set, std::string& exportPath);
  // The same for a file named without the dialog (given on the command line):
  // the same checks and messages; a refused file ends it, Refused.
  FileCommandResult importNamedFile(ImprintSet& set, const std::string& path,
                                    std::string& exportPath);

  // Stores a changed imprint first; when that fails, the target gets the
  // imprint as the set shows it beside the working copy's others. The
  // target gets the "pce" extension unless its name has exactly that one (A
  // gives A.pce, A.txt A.txt.pce, A.PCE A.PCE.pce), and is refused when it
  // is the working copy under any spelling, is no imprint file, or is
  // read-only; a target that cannot be opened or created brings the dialog
  // back. An imprint file is replaced without asking, in one atomic write.
  FileCommandResult saveImprintFileAs(ImprintSet& set, std::string& exportPath);

 private:
  FileCommandResult runImport(ImprintSet& set, std::string& exportPath);
  FileCommandResult runSaveAs(ImprintSet& set, std::string& exportPath);
  bool readChosenFile(const std::string& chosen, std::vector<std::string>& lines);
  FileCommandResult importLines(ImprintSet& set, const std::string& chosen,
                                std::vector<std::string> lines);
  FileCommandResult writeWorkingCopyTo(const std::string& target, const ImprintSet* unstored);
  void showError(int textId, std::string_view value = {});

  WorkingCopy& m_copy;
  Prompter& m_prompter;
  const StringTable& m_strings;
  SaveLoad m_file;
};

}  // namespace k36
