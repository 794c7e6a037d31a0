// The program settings kept in a small per-user file of "name=value" lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "storage/settings_store.h"

namespace k36 {

// Each line is a name, "=", and the value up to the line's end (LF, or CR LF
// when the file was edited by hand). A line without "=", or whose value holds
// a byte no value may hold, is as if absent; so is everything in a file that
// cannot be read or is far larger than any settings file. A write replaces
// the file atomically, keeps every other line as it was, and creates the
// file and its folders when they are missing; values written together go
// into the file in one such write.
class SettingsFile : public SettingsStore {
 public:
  // An empty path is a store where nothing can be read or written.
  explicit SettingsFile(std::string path) : m_path(std::move(path)) {}
  const std::string& path() const { return m_path; }

 private:
  bool readValue(std::string_view name, std::string& value) override;
  bool writeValue(std::string_view name, std::string_view text) override;
  int writeValues(const std::vector<SettingValue>& values) override;
  bool rewrite(const std::vector<SettingValue>& values);

  std::string m_path;
};

}  // namespace k36
