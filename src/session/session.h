// One run of the window program without its window: the imprint set with its
// working copy, the program settings, the single-instance guard, and the
// opening, navigating and closing the window drives.
#pragma once

#include <memory>
#include <string>

#include "composer/undo_history.h"
#include "device/external_image.h"
#include "device/transfer.h"
#include "model/imprint_set.h"
#include "model/preview.h"
#include "platform/user_folders.h"
#include "session/instance_guard.h"
#include "session/palette.h"
#include "shared/prompter.h"
#include "storage/file_commands.h"
#include "storage/settings_store.h"
#include "storage/working_copy.h"

namespace k36 {

class StringTable;

// Between open() and the end of the run the session holds the guard against
// a second copy of the program, or, when none can be had, never writes the
// working copy; a session that never opened, or has closed, stores and
// writes nothing.
class Session {
 public:
  // The working copy and the settings live below folders, the guard in
  // lockFolder, else beside the working copy. The folders, the prompter and
  // the strings must outlive the session.
  Session(platform::UserFolders& folders, std::string lockFolder, Prompter& prompter,
          const StringTable& strings);
  // The settings kept in store instead of the system's own, as a test keeps
  // them under a registry key of its own so the user's settings stay untouched.
  Session(platform::UserFolders& folders, std::string lockFolder, Prompter& prompter,
          const StringTable& strings, std::unique_ptr<SettingsStore> store);

  ImprintSet& set() { return m_set; }
  const ImprintSet& set() const { return m_set; }
  // The edits of every imprint since the opening, or since the last Open or
  // reset, which leave none of them to take back.
  UndoHistory& history() { return m_history; }
  // Loaded from the settings at the opening, written back at the end.
  Palette& palette() { return m_palette; }
  const Palette& palette() const { return m_palette; }
  // The folder Open and Save As start from, as the settings and the last choice left it.
  const std::string& exportPath() const { return m_exportPath; }
  SettingsStore& settingsStore() { return *m_store; }
  const std::string& workingCopyPath() const { return m_copy.path(); }
  bool isOpen() const { return m_open; }

  // The guard first, then the settings, the working copy and its current
  // imprint; crashed rewrites of earlier runs are cleared and the lines
  // built. False when the window must end at once: the user has been told
  // why, and a second copy, turned away, has touched nothing of the first's.
  // A run that can have no guard at all says so and keeps the working copy
  // read-only, so two copies can never both write it.
  bool open();

  // Stores a changed imprint of a writable copy first; a failed store keeps
  // the imprint current. DamagedClose ends the session without storing.
  NavigationResult goToImprint(Direction direction);
  // What "Übertragen" sends: the imprints as the user sees them. A changed
  // imprint of a writable copy is stored first, and when that fails nothing
  // is sent (the user has seen why); a read-only copy's lines go with the
  // current imprint as the window shows it.
  std::optional<TransferSource> workingCopyTransfer();
  // The request for a file of external imprints, as Open asks for an imprint
  // file. Nothing when the user cancelled, when the file cannot be opened
  // for exclusive use (quietly), or when it is no image (the user has been
  // told).
  std::optional<ExternalImage> chooseExternalImage();

  // Open and Save As, starting from and remembering the last folder chosen.
  // True when the set was replaced and imprint 1 is current.
  bool openImprintFile();
  bool openNamedFile(const std::string& path);
  void saveImprintFileAs();

  // The way out: a changed imprint is stored, the settings of the run (the
  // current imprint, the palette, the export path) saved, and the guard
  // released. A failed store keeps the session open once, so the user can
  // still save the set elsewhere; asked again it closes without storing, as
  // long as no store has worked since. False while it stays open.
  bool close();

 private:
  GuardOutcome takeGuard();
  bool replacedBy(FileCommandResult result);
  bool storeBeforeClosing();
  ProgramSettings collectSettings() const;
  void end();

  Prompter& m_prompter;
  const StringTable& m_strings;
  Preview m_preview;
  ImprintSet m_set;
  UndoHistory m_history{m_set};
  WorkingCopy m_copy;
  FileCommands m_files;
  std::unique_ptr<SettingsStore> m_store;
  std::string m_settingsFile;
  Palette m_palette;
  std::string m_exportPath;
  InstanceGuard m_guard;
  bool m_open = false;         // opened, and not yet closed
  bool m_exitRefused = false;  // a close failed because the imprint could not be stored
};

}  // namespace k36
