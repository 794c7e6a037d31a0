// A private temporary folder for one test, removed with everything in it.
#pragma once

#include <string>
#include <string_view>

namespace k36::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return m_path; }
  std::string file(std::string_view name) const { return m_path + "/" + std::string(name); }

 private:
  std::string m_path;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, std::string_view content);
// Takes every write bit away: a rewrite is refused then, even for root; on
// Windows the file gets the read-only flag. False when that failed.
bool makeReadOnly(const std::string& path);

}  // namespace k36::test
