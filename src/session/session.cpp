// Opening, navigating and closing one run of the window program.
#include "session/session.h"

#include <utility>

#include "model/string_table.h"
#include "shared/string_ids.h"
#include "storage/file_locations.h"
#include "storage/left_temporaries.h"
#include "storage/section_lines.h"
#include "storage/system_settings.h"
#include "storage/working_copy_start.h"

namespace k36 {
namespace {

constexpr std::string_view kExternalImagePattern = "*.pcr";
constexpr std::string_view kExternalImageExtension = "pcr";

}  // namespace

Session::Session(platform::UserFolders& folders, std::string lockFolder, Prompter& prompter,
                 const StringTable& strings)
    : Session(folders, std::move(lockFolder), prompter, strings, systemSettingsStore(folders)) {}

Session::Session(platform::UserFolders& folders, std::string lockFolder, Prompter& prompter,
                 const StringTable& strings, std::unique_ptr<SettingsStore> store)
    : m_prompter(prompter),
      m_strings(strings),
      m_preview(strings),
      m_set(m_preview, strings),
      m_copy(locateWorkingCopy(folders), prompter, strings),
      m_files(m_copy, prompter, strings),
      m_store(std::move(store)),
      m_settingsFile(systemSettingsFile(folders)),
      m_guard(std::move(lockFolder), m_copy.path()) {}

bool Session::open() {
  const GuardOutcome guard = takeGuard();
  if (guard == GuardOutcome::OtherCopy) return false;
  // A fresh record: a stored path survives a read chain that stops after it,
  // and none from an earlier opening may stand in for it.
  ProgramSettings settings;
  if (!startWorkingCopy(m_copy, m_set, *m_store, settings)) {
    m_guard.release();
    return false;
  }
  m_palette.load(settings);
  m_exportPath = settings.exportPath;
  // A run without a guard leaves the folders as they are.
  if (guard == GuardOutcome::Held) removeLeftTemporaries(m_copy.path(), m_settingsFile);
  m_set.rebuildLines();
  m_open = true;
  return true;
}

// Taken before the working copy is opened, which may create or mend it.
GuardOutcome Session::takeGuard() {
  const GuardOutcome outcome = m_guard.acquire();
  if (outcome == GuardOutcome::OtherCopy) {
    m_prompter.message(MessageKind::Information, m_strings.text(kStrAlreadyRunning), kNoticeTitle);
  } else if (outcome == GuardOutcome::None) {
    m_prompter.message(MessageKind::Warning,
                       fillPlaceholder(m_strings.text(kStrNoInstanceGuard), m_copy.path()),
                       m_strings.text(kStrWarning));
    m_copy.keepReadOnly();
  }
  return outcome;
}

NavigationResult Session::goToImprint(Direction direction) {
  const NavigationResult result = m_copy.goToImprint(m_set, direction);
  // The damaged imprint was emptied, or the whole copy reset.
  if (result == NavigationResult::DamagedReset) m_history.clear();
  // A damaged imprint in a read-only copy: nothing may be stored or written.
  if (result == NavigationResult::DamagedClose) end();
  return result;
}

std::optional<TransferSource> Session::workingCopyTransfer() {
  if (m_copy.writable()) {
    if (!m_set.unchanged() && !m_copy.storeImprint(m_set)) return std::nullopt;
    return TransferSource::workingCopy(m_copy.path());
  }
  std::vector<std::string> sectionLines;
  // A copy that cannot be read is left to the transfer, which says so.
  if (!readSectionLines(m_copy.path(), sectionLines))
    return TransferSource::workingCopy(m_copy.path());
  putShownImprint(m_set, sectionLines);
  return TransferSource::shownLines(std::move(sectionLines));
}

std::optional<ExternalImage> Session::chooseExternalImage() {
  FileDialogRequest request;
  request.title = m_strings.text(kStrTooltipExternal);
  request.filter = fileTypeFilter(m_strings.text(kStrDeviceImageFileType), kExternalImagePattern);
  request.defaultExtension = std::string(kExternalImageExtension);
  request.mustExist = true;
  const std::optional<std::string> chosen = m_prompter.chooseOpenFile(request);
  if (!chosen) return std::nullopt;
  ExternalImage image{};
  switch (readExternalImage(*chosen, image)) {
    case ExternalImageRead::Ok:
      return image;
    case ExternalImageRead::Invalid:
      m_prompter.message(MessageKind::Error, m_strings.text(kStrInvalidFile),
                         m_strings.text(kStrError));
      break;
    case ExternalImageRead::Unreadable:
      break;
  }
  return std::nullopt;
}

bool Session::openImprintFile() {
  return replacedBy(m_files.importImprintFile(m_set, m_exportPath));
}

bool Session::openNamedFile(const std::string& path) {
  return replacedBy(m_files.importNamedFile(m_set, path, m_exportPath));
}

// The edits of the imprints given up for the file's own have nothing left to take back.
bool Session::replacedBy(FileCommandResult result) {
  if (result != FileCommandResult::Done) return false;
  m_history.clear();
  return true;
}

void Session::saveImprintFileAs() {
  m_files.saveImprintFileAs(m_set, m_exportPath);
}

bool Session::close() {
  if (!m_open) return true;
  if (!storeBeforeClosing()) return false;
  saveProgramSettings(*m_store, collectSettings());
  end();
  return true;
}

bool Session::storeBeforeClosing() {
  if (m_set.unchanged() || !m_copy.writable()) return true;
  if (m_exitRefused && m_copy.lastStoreFailed()) return true;
  m_exitRefused = !m_copy.storeImprint(m_set);
  return !m_exitRefused;
}

ProgramSettings Session::collectSettings() const {
  ProgramSettings settings;
  settings.currentImprint = m_set.currentImprint();
  m_palette.writeTo(settings);
  settings.exportPath = m_exportPath;
  return settings;
}

void Session::end() {
  m_open = false;
  m_guard.release();
}

}  // namespace k36
