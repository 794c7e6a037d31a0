// Open and Save As: the dialogs, the checks and the copies between the
// working copy and the user's imprint files.
#include "storage/file_commands.h"

#include "model/element_kind.h"
#include "model/imprint_set.h"
#include "model/preview.h"
#include "model/string_table.h"
#include "platform/file_access.h"
#include "platform/file_identity.h"
#include "shared/no_throw.h"
#include "shared/prompter.h"
#include "shared/string_ids.h"
#include "storage/section_lines.h"
#include "storage/working_copy.h"

namespace k36 {
namespace {

constexpr std::size_t kSectionLines = 2 * kImprintCount;

FileDialogRequest dialogRequest(const StringTable& strings, int titleId,
                                const std::string& exportPath) {
  FileDialogRequest request;
  request.title = strings.text(titleId);
  request.fileName = exportPath;
  request.filter = fileTypeFilter(strings.text(kStrImprintFileType), kImprintFilePattern);
  return request;
}

std::string withImprintExtension(const std::string& chosen) {
  const std::size_t nameStart = platform::fileNameStart(chosen);
  const std::size_t dot = chosen.rfind('.');
  const bool hasExtension = dot != std::string::npos && dot >= nameStart &&
                            chosen.compare(dot + 1, std::string::npos, kImprintFileExtension) == 0;
  return hasExtension ? chosen : chosen + "." + std::string(kImprintFileExtension);
}

// Fills two placeholders in turn; the second is never looked for inside the
// first value, which may hold "%s" itself.
std::string fillTwoPlaceholders(std::string_view pattern, std::string_view first,
                                std::string_view second) {
  for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
    if (pattern[i] == '%' && (pattern[i + 1] == 's' || pattern[i + 1] == 'd'))
      return std::string(pattern.substr(0, i)) + std::string(first) +
             fillPlaceholder(pattern.substr(i + 2), second);
  }
  return std::string(pattern);
}

// The section lines of a file's lines; a line the file lacks is empty.
std::vector<std::string> sectionLinesOf(std::vector<std::string> lines) {
  lines.resize(kSectionLines + 1);
  lines.erase(lines.begin());
  return lines;
}

// Whether an imprint's two sections stand at their own lines (1A at the
// first, 1B at the second ... 4B at the eighth) and load.
bool imprintLoads(ImprintSet& scratch, const std::vector<std::string>& sections, int imprint) {
  const std::string number = std::to_string(imprint);
  const std::string& lineA = sections[static_cast<std::size_t>(2 * imprint - 2)];
  const std::string& lineB = sections[static_cast<std::size_t>(2 * imprint - 1)];
  return SaveLoad::sectionKey(lineA) == number + "A" &&
         SaveLoad::sectionKey(lineB) == number + "B" &&
         decodeImprintSections(scratch, lineA, lineB);
}

}  // namespace

FileCommands::FileCommands(WorkingCopy& copy, Prompter& prompter, const StringTable& strings)
    : m_copy(copy), m_prompter(prompter), m_strings(strings) {}

FileCommandResult FileCommands::importImprintFile(ImprintSet& set, std::string& exportPath) {
  return withoutThrowing(FileCommandResult::Refused, [&] { return runImport(set, exportPath); });
}

FileCommandResult FileCommands::importNamedFile(ImprintSet& set, const std::string& path,
                                                std::string& exportPath) {
  return withoutThrowing(FileCommandResult::Refused, [&] {
    exportPath = path;
    std::vector<std::string> lines;
    if (!readChosenFile(path, lines)) return FileCommandResult::Refused;
    return importLines(set, path, std::move(lines));
  });
}

FileCommandResult FileCommands::saveImprintFileAs(ImprintSet& set, std::string& exportPath) {
  return withoutThrowing(FileCommandResult::Refused, [&] { return runSaveAs(set, exportPath); });
}

FileCommandResult FileCommands::runImport(ImprintSet& set, std::string& exportPath) {
  for (;;) {
    FileDialogRequest request = dialogRequest(m_strings, kStrOpenTitle, exportPath);
    request.defaultExtension = std::string(kImprintFileExtension);
    request.mustExist = true;
    const auto chosen = m_prompter.chooseOpenFile(request);
    if (!chosen) return FileCommandResult::Cancelled;
    exportPath = *chosen;
    std::vector<std::string> lines;
    if (readChosenFile(*chosen, lines)) return importLines(set, *chosen, std::move(lines));
  }
}

bool FileCommands::readChosenFile(const std::string& chosen, std::vector<std::string>& lines) {
  if (m_file.checkImprintFile(chosen, false) != FileCheckResult::Writable) {
    m_prompter.message(MessageKind::Error,
                       fillTwoPlaceholders(m_strings.text(kStrCannotReadFile),
                                           platform::fileNameOf(chosen), kProgramTitle),
                       m_strings.text(kStrError));
    return false;
  }
  // The file may have changed since the check.
  if (!m_file.readAllLines(chosen, lines) || lines.empty() || lines.front() != kHeaderLine) {
    showError(kStrInvalidFile);
    return false;
  }
  return true;
}

// Every imprint is decoded before anything is written: a damaged one would
// otherwise come to light only when it is loaded, and cost the whole set.
FileCommandResult FileCommands::importLines(ImprintSet& set, const std::string& chosen,
                                            std::vector<std::string> lines) {
  const std::vector<std::string> sections = sectionLinesOf(std::move(lines));
  Preview preview(m_strings);
  ImprintSet scratch(preview, m_strings);
  for (int imprint = 1; imprint <= kImprintCount; ++imprint) {
    if (!imprintLoads(scratch, sections, imprint)) {
      m_prompter.message(MessageKind::Error,
                         fillTwoPlaceholders(m_strings.text(kStrOpenDamagedImprint), chosen,
                                             std::to_string(displayNumber(imprint))),
                         m_strings.text(kStrError));
      return FileCommandResult::Refused;
    }
  }
  // A read-only copy keeps its imprints; imprint 1 of it is loaded below.
  if (m_copy.writable() && !m_file.writeImprintFile(m_copy.path(), sections)) {
    showError(kStrSaveError);
    return FileCommandResult::Refused;
  }
  set.setCurrentImprint("1");
  m_copy.loadImprint(set, 1);
  // Whatever the load left in the grid, nothing of the old imprint may be
  // stored over the imported set.
  set.setUnchanged(true);
  return FileCommandResult::Done;
}

FileCommandResult FileCommands::runSaveAs(ImprintSet& set, std::string& exportPath) {
  const bool stored = set.unchanged() || !m_copy.writable() || m_copy.storeImprint(set);
  for (;;) {
    const auto chosen =
        m_prompter.chooseSaveFile(dialogRequest(m_strings, kStrSaveAsTitle, exportPath));
    if (!chosen) return FileCommandResult::Cancelled;
    const std::string target = withImprintExtension(*chosen);
    exportPath = target;
    // Writing the working copy onto itself would read it after emptying it.
    if (platform::sameFile(target, m_copy.path())) {
      showError(kStrCannotCreateFile, target);
      return FileCommandResult::Refused;
    }
    switch (m_file.checkImprintFile(target, true)) {
      case FileCheckResult::Writable:
      case FileCheckResult::Created:
        return writeWorkingCopyTo(target, stored ? nullptr : &set);
      case FileCheckResult::NotImprintFile:
        showError(kStrInvalidFile, target);
        return FileCommandResult::Refused;
      case FileCheckResult::ReadOnly:
        showError(kStrReadOnlyFile, target);
        return FileCommandResult::Refused;
      case FileCheckResult::Unavailable:
        break;
    }
  }
}

// An unreadable working copy or a failed write is reported: the user would
// otherwise take a file of empty or old imprints for the saved set.
FileCommandResult FileCommands::writeWorkingCopyTo(const std::string& target,
                                                   const ImprintSet* unstored) {
  std::vector<std::string> lines;
  if (!m_file.readAllLines(m_copy.path(), lines)) {
    showError(kStrSaveError);
    return FileCommandResult::Refused;
  }
  std::vector<std::string> sections = sectionLinesOf(std::move(lines));
  if (unstored) putShownImprint(*unstored, sections);
  if (!m_file.writeImprintFile(target, sections)) {
    showError(kStrSaveError);
    return FileCommandResult::Refused;
  }
  return FileCommandResult::Done;
}

void FileCommands::showError(int textId, std::string_view value) {
  m_prompter.message(MessageKind::Error, fillPlaceholder(m_strings.text(textId), value),
                     m_strings.text(kStrError));
}

}  // namespace k36
