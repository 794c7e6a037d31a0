// Reading and rewriting the "name=value" lines of the settings file.
#include "storage/settings_file.h"

#include <vector>

#include "platform/file_access.h"
#include "storage/save_load.h"

namespace k36 {
namespace {

// Nine values of at most 259 bytes fit many times over; a larger file is not ours.
constexpr std::size_t kMaxFileSize = 64 * 1024;

std::vector<std::string_view> splitLines(std::string_view content) {
  std::vector<std::string_view> lines;
  while (!content.empty()) {
    const auto lf = content.find('\n');
    lines.push_back(content.substr(0, lf));
    content.remove_prefix(lf == content.npos ? content.size() : lf + 1);
  }
  return lines;
}

// The name of a "name=value" line; lines without "=" have none.
bool lineHasName(std::string_view line, std::string_view name) {
  return line.size() > name.size() && line.compare(0, name.size(), name) == 0 &&
         line[name.size()] == '=';
}

std::string_view valueOf(std::string_view line, std::string_view name) {
  std::string_view value = line.substr(name.size() + 1);
  if (!value.empty() && value.back() == '\r') value.remove_suffix(1);
  return value;
}

// The first line with the name gives the value; later ones are ignored.
bool findValue(std::string_view content, std::string_view name, std::string& value) {
  for (std::string_view line : splitLines(content)) {
    if (lineHasName(line, name)) {
      value = std::string(valueOf(line, name));
      return true;
    }
  }
  return false;
}

// The new value takes the place of the first line with the name; later
// lines with it go, so the file never holds a stale copy.
std::string withValue(std::string_view content, std::string_view name, std::string_view text) {
  std::string newLine = std::string(name) + "=" + std::string(text);
  std::string result;
  bool placed = false;
  for (std::string_view line : splitLines(content)) {
    if (lineHasName(line, name)) {
      if (placed) continue;
      line = newLine;
      placed = true;
    }
    result.append(line).append("\n");
  }
  if (!placed) result.append(newLine).append("\n");
  return result;
}

std::string withValues(std::string_view content, const std::vector<SettingValue>& values) {
  std::string result(content);
  for (const SettingValue& value : values) result = withValue(result, value.name, value.text);
  return result;
}

}  // namespace

bool SettingsFile::readValue(std::string_view name, std::string& value) {
  std::string content;
  if (m_path.empty() ||
      platform::readFile(m_path, content, kMaxFileSize + 1) != platform::ReadResult::Ok)
    return false;
  return content.size() <= kMaxFileSize && findValue(content, name, value);
}

bool SettingsFile::writeValue(std::string_view name, std::string_view text) {
  return rewrite({{name, text}});
}

int SettingsFile::writeValues(const std::vector<SettingValue>& values) {
  return rewrite(values) ? static_cast<int>(values.size()) : 0;
}

bool SettingsFile::rewrite(const std::vector<SettingValue>& values) {
  if (m_path.empty()) return false;
  std::string probe;
  switch (platform::readFile(m_path, probe, 0)) {
    case platform::ReadResult::Ok:
      return platform::editFile(m_path, [&](std::string& content) {
        if (content.size() > kMaxFileSize) return false;
        content = withValues(content, values);
        return true;
      });
    case platform::ReadResult::Missing:
      SaveLoad::createFolders(m_path);
      return platform::replaceFile(m_path, withValues({}, values));
    case platform::ReadResult::Failed:
      break;
  }
  return false;
}

}  // namespace k36
