// Loading, storing and moving between the imprints of the working copy.
#include "storage/working_copy.h"

#include <vector>

#include "model/imprint_set.h"
#include "model/string_table.h"
#include "platform/file_access.h"
#include "shared/no_throw.h"
#include "shared/string_ids.h"

namespace k36 {
namespace {

std::string sectionName(const std::string& imprint, Line line) {
  return imprint + lineLetter(line);
}

}  // namespace

WorkingCopy::WorkingCopy(std::string path, Prompter& prompter, const StringTable& strings)
    : m_path(std::move(path)), m_prompter(prompter), m_strings(strings) {}

FileCheckResult WorkingCopy::openWorkingCopy() {
  const FileCheckResult result = m_file.checkImprintFile(m_path, !m_keptReadOnly);
  m_writable = !m_keptReadOnly &&
               (result == FileCheckResult::Writable || result == FileCheckResult::Created);
  switch (result) {
    case FileCheckResult::Created:
      // One write from the bare header to the empty set: eight appends could
      // stop half-way and leave sections missing.
      m_file.resetWorkingCopy(m_path);
      break;
    case FileCheckResult::ReadOnly:
      showFileMessage(MessageKind::Warning, kStrReadOnlyFile, kStrWarning);
      break;
    case FileCheckResult::NotImprintFile:
      m_prompter.message(MessageKind::Error, m_strings.text(kStrInvalidFile),
                         m_strings.text(kStrError));
      showFileMessage(MessageKind::Error, kStrCannotCreateFile, kStrError);
      break;
    case FileCheckResult::Unavailable:
      showFileMessage(MessageKind::Error, kStrCannotCreateFile, kStrError);
      break;
    case FileCheckResult::Writable:
      break;
  }
  return result;
}

bool WorkingCopy::isOpened(FileCheckResult result) {
  return result == FileCheckResult::Writable || result == FileCheckResult::Created ||
         result == FileCheckResult::ReadOnly;
}

bool decodeImprintSections(ImprintSet& set, const std::string& lineA, const std::string& lineB) {
  // A section that is missing reads as the empty text, which no section line is.
  return !lineA.empty() && set.decodeLine(Line::A, SaveLoad::sectionRecord(lineA)) &&
         !lineB.empty() && set.decodeLine(Line::B, SaveLoad::sectionRecord(lineB));
}

std::string WorkingCopy::sectionLine(const std::string& key) {
  return m_file.readLine(m_path, m_file.findSection(m_path, key));
}

bool WorkingCopy::loadImprint(ImprintSet& set, int imprint) {
  set.clearBlocksOver();
  const std::string number = std::to_string(imprint);
  if (!decodeImprintSections(set, sectionLine(sectionName(number, Line::A)),
                             sectionLine(sectionName(number, Line::B))))
    return false;
  set.setCurrentImprint(number);
  set.setUnchanged(true);
  set.rebuildLines();
  return true;
}

std::string storedSectionLine(const ImprintSet& set, Line line) {
  return "[" + sectionName(set.currentImprint(), line) + "]" + set.encodeLine(line);
}

bool WorkingCopy::storeImprint(ImprintSet& set) {
  const bool stored = withoutThrowing(false, [&] {
    std::vector<LineReplacement> lines;
    for (Line line : kLines)
      lines.push_back({m_file.findSection(m_path, sectionName(set.currentImprint(), line)),
                       storedSectionLine(set, line)});
    return m_file.replaceLines(m_path, lines) == 0;
  });
  m_lastStoreFailed = !stored;
  if (!stored) {
    m_prompter.message(MessageKind::Error, m_strings.text(kStrSaveError),
                       m_strings.text(kStrError));
    return false;
  }
  set.setUnchanged(true);
  return true;
}

NavigationResult WorkingCopy::goToImprint(ImprintSet& set, Direction direction) {
  const int current = set.currentNumber();
  const NavigationState state = ImprintSet::navigationState(current);
  const bool possible = direction == Direction::Previous ? state.previous : state.next;
  if (!possible) return NavigationResult::Impossible;
  if (!set.unchanged() && m_writable && !storeImprint(set)) return NavigationResult::StoreFailed;
  const int target = direction == Direction::Previous ? current - 1 : current + 1;
  if (loadImprint(set, target)) return NavigationResult::Moved;
  return reactToDamage(set, target);
}

NavigationResult WorkingCopy::reactToDamage(ImprintSet& set, int imprint) {
  if (!m_writable) {
    showError(kStrImprintDamaged, imprint);
    return NavigationResult::DamagedClose;
  }
  const std::string keptAt = m_path + std::string(kDamagedCopySuffix);
  const bool kept = keepDamagedCopy();
  showError(kStrImprintDamagedReset, imprint,
            kept ? fillPlaceholder(m_strings.text(kStrDamagedCopyKept), keptAt) : std::string());
  // A failed rewrite leaves the imprint damaged, and the next load meets it again.
  withoutThrowing(false, [&] {
    return holdsEverySection() ? emptyImprint(imprint) : m_file.resetWorkingCopy(m_path);
  });
  // The grid would otherwise show a half-decoded imprint that a later store
  // would write over the freshly emptied one.
  set.clearAll();
  set.setCurrentImprint(std::to_string(imprint));
  set.setUnchanged(true);
  set.rebuildLines();
  return NavigationResult::DamagedReset;
}

// Best effort: the imprint is emptied even when the copy cannot be kept,
// because the message says it will be deleted, and a damaged imprint left in
// place would meet the user again on every move.
bool WorkingCopy::keepDamagedCopy() {
  return withoutThrowing(false, [&] {
    std::string content;
    return platform::readFile(m_path, content) == platform::ReadResult::Ok &&
           platform::replaceFile(m_path + std::string(kDamagedCopySuffix), content);
  });
}

// False also when the copy cannot be read: every lookup then fails.
bool WorkingCopy::holdsEverySection() {
  for (int imprint = 1; imprint <= kImprintCount; ++imprint)
    for (Line line : kLines)
      if (m_file.findSection(m_path, sectionName(std::to_string(imprint), line)) < 0) return false;
  return true;
}

bool WorkingCopy::emptyImprint(int imprint) {
  std::vector<LineReplacement> lines;
  for (Line line : kLines) {
    const std::string key = sectionName(std::to_string(imprint), line);
    lines.push_back({m_file.findSection(m_path, key), "[" + key + "]"});
  }
  return m_file.replaceLines(m_path, lines) == 0;
}

void WorkingCopy::showFileMessage(MessageKind kind, int textId, int titleId) {
  m_prompter.message(kind, fillPlaceholder(m_strings.text(textId), m_path),
                     m_strings.text(titleId));
}

// The detail follows the message as a sentence of its own.
void WorkingCopy::showError(int textId, int imprint, const std::string& detail) {
  std::string text = fillPlaceholder(m_strings.text(textId), displayNumber(imprint));
  if (!detail.empty()) text += "\n" + detail;
  m_prompter.message(MessageKind::Error, text, m_strings.text(kStrError));
}

}  // namespace k36
