// The imprint file format: line splitting, section lines and the fixed writers.
#include "storage/save_load.h"

#include <cstdio>

#include "model/element_kind.h"
#include "platform/file_access.h"
#include "shared/no_throw.h"

namespace k36 {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
// The header line and its line end: all a first line can hold when it is the header.
constexpr std::size_t kHeaderProbeBytes = kHeaderLine.size() + kLineEnd.size();

// LF or CR LF ends a line. A last line without a line end counts; a file that
// ends with a line end has no further, empty line.
std::vector<std::string> splitLines(std::string_view content) {
  std::vector<std::string> lines;
  while (!content.empty()) {
    const auto lf = content.find('\n');
    std::string_view line = content.substr(0, lf);
    content.remove_prefix(lf == std::string_view::npos ? content.size() : lf + 1);
    if (lf != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
  }
  return lines;
}

void appendLineText(std::string& content, std::string_view line) {
  content += line;
  content += kLineEnd;
}

std::string imprintFileText(const std::vector<std::string>& sectionLines) {
  std::string content;
  appendLineText(content, kHeaderLine);
  for (const auto& line : sectionLines) appendLineText(content, line);
  return content;
}

std::vector<std::string> emptySectionLines() {
  std::vector<std::string> lines;
  for (int imprint = 1; imprint <= kImprintCount; ++imprint) {
    for (const char side : {'A', 'B'}) {
      char tag[16];
      std::snprintf(tag, sizeof tag, "[%d%c]", imprint, side);
      lines.emplace_back(tag);
    }
  }
  return lines;
}

std::vector<std::string> linesAfterHeader(std::string_view content) {
  std::vector<std::string> lines = splitLines(content);
  if (!lines.empty()) lines.erase(lines.begin());
  return lines;
}

bool startsWithHeaderLine(std::string_view content) {
  const std::vector<std::string> lines = splitLines(content);
  return !lines.empty() && lines.front() == kHeaderLine;
}

bool readLines(const std::string& path, std::vector<std::string>& lines) {
  std::string content;
  if (platform::readFile(path, content) != platform::ReadResult::Ok) return false;
  lines = splitLines(content);
  return true;
}

}  // namespace

SaveLoad::~SaveLoad() = default;

bool SaveLoad::emptyFile(const std::string& path) {
  return withoutThrowing(false, [&] { return platform::replaceFile(path, {}); });
}

bool SaveLoad::appendLine(const std::string& path, std::string_view text) {
  return withoutThrowing(false, [&] {
    return platform::editFile(path, [&](std::string& content) {
      appendLineText(content, text);
      return true;
    });
  });
}

std::string SaveLoad::readLine(const std::string& path, int index) {
  return withoutThrowing(std::string(), [&] {
    std::vector<std::string> lines;
    if (index < 0 || !readLines(path, lines) || static_cast<std::size_t>(index) >= lines.size())
      return std::string();
    return lines[static_cast<std::size_t>(index)];
  });
}

int SaveLoad::findSection(const std::string& path, std::string_view key) {
  return withoutThrowing(-1, [&] {
    std::vector<std::string> lines;
    if (key.find(']') != std::string_view::npos || !readLines(path, lines)) return -1;
    for (std::size_t index = 1; index < lines.size(); ++index)
      if (sectionKey(lines[index]) == key) return static_cast<int>(index);
    return -1;
  });
}

std::string SaveLoad::sectionKey(std::string_view line) {
  // The first character is the "[" of a section line and goes unchecked.
  const auto close = line.find(']', 1);
  if (close == std::string_view::npos) return std::string(kNoSectionKey);
  return std::string(line.substr(1, close - 1));
}

std::string SaveLoad::sectionRecord(std::string_view line) {
  const auto close = line.find(']');
  if (close == std::string_view::npos) return {};
  return std::string(line.substr(close + 1));
}

bool SaveLoad::loadLines(const std::string& path) {
  return withoutThrowing(false, [&] {
    m_lines.clear();
    std::string content;
    if (platform::readFile(path, content) != platform::ReadResult::Ok) return false;
    m_lines = linesAfterHeader(content);
    return true;
  });
}

bool SaveLoad::saveLines(const std::string& path) {
  const bool saved =
      withoutThrowing(false, [&] { return platform::replaceFile(path, imprintFileText(m_lines)); });
  m_lines.clear();
  return saved;
}

int SaveLoad::replaceLine(const std::string& path, int index, std::string_view text) {
  return replaceLines(path, {{index, std::string(text)}});
}

int SaveLoad::replaceLines(const std::string& path,
                           const std::vector<LineReplacement>& replacements) {
  // Index -1 is a key that was not found; the header (0) is never replaced,
  // the writers put the constant there.
  for (const LineReplacement& replacement : replacements)
    if (replacement.index < 1) return 1;
  // Read and rewrite under one lock: a failed read leaves no partial list to
  // write back, and no other process can change the file in between.
  const bool replaced = withoutThrowing(false, [&] {
    return platform::editFile(path, [&](std::string& content) {
      m_lines = linesAfterHeader(content);
      for (const LineReplacement& replacement : replacements) {
        const auto entry = static_cast<std::size_t>(replacement.index - 1);
        if (entry >= m_lines.size()) return false;
        m_lines[entry] = replacement.text;
      }
      content = imprintFileText(m_lines);
      return true;
    });
  });
  m_lines.clear();
  return replaced ? 0 : 1;
}

FileCheckResult SaveLoad::checkImprintFile(const std::string& path, bool create) {
  return withoutThrowing(FileCheckResult::Unavailable, [&] {
    std::string head;
    switch (platform::readFile(path, head, kHeaderProbeBytes)) {
      case platform::ReadResult::Ok:
        if (!startsWithHeaderLine(head)) return FileCheckResult::NotImprintFile;
        return platform::isWritableFile(path) ? FileCheckResult::Writable
                                              : FileCheckResult::ReadOnly;
      case platform::ReadResult::Missing:
        // Only a missing file is created: one that exists but cannot be read
        // (held by another process, no permission) is never overwritten.
        if (!create) return FileCheckResult::Unavailable;
        createFolders(path);
        return createEmptyImprintFile(path) ? FileCheckResult::Created
                                            : FileCheckResult::Unavailable;
      case platform::ReadResult::Failed:
        break;
    }
    return FileCheckResult::Unavailable;
  });
}

// A folder that cannot be created shows when the file cannot be.
void SaveLoad::createFolders(const std::string& path) {
  for (std::size_t end = 1; end < path.size(); ++end)
    if (platform::isPathSeparator(path[end])) platform::createFolder(path.substr(0, end));
}

std::string SaveLoad::nextField(std::string& record) {
  return withoutThrowing(std::string(kFieldErrorMarker), [&] { return takeField(record); });
}

bool SaveLoad::resetWorkingCopy(const std::string& path) {
  return writeImprintFile(path, emptySectionLines());
}

bool SaveLoad::createEmptyImprintFile(const std::string& path) {
  return writeImprintFile(path, {});
}

bool SaveLoad::readAllLines(const std::string& path, std::vector<std::string>& lines) {
  return withoutThrowing(false, [&] {
    lines.clear();
    return readLines(path, lines);
  });
}

bool SaveLoad::writeImprintFile(const std::string& path,
                                const std::vector<std::string>& sectionLines) {
  return withoutThrowing(
      false, [&] { return platform::replaceFile(path, imprintFileText(sectionLines)); });
}

}  // namespace k36
