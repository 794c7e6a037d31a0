// Making and removing the private home folder.
#include "test_home.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

namespace k36::crash {
namespace {

// The folder and any missing parents are made first, so the variable never points at a folder that
// does not exist; the last argument 1 to setenv replaces any value the variable already has.
void pointInto(const char* variable, const std::string& folder) {
  std::filesystem::create_directories(folder);
  if (::setenv(variable, folder.c_str(), 1) != 0)
    throw std::runtime_error(std::string("cannot set ") + variable);
}

}  // namespace

TestHome::TestHome() {
  // mkdtemp replaces the six trailing X characters in place, so the pattern must be a writable
  // string handed over through data().
  std::string pattern = (std::filesystem::temp_directory_path() / "k36-crash-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a temporary folder");
  m_path = pattern;
  pointInto("HOME", m_path);
  // Each XDG variable points at a folder below the new home, so the program's files land inside
  // the temporary folder.
  pointInto("XDG_DATA_HOME", m_path + "/.local/share");
  pointInto("XDG_CONFIG_HOME", m_path + "/.config");
  pointInto("XDG_CACHE_HOME", m_path + "/.cache");
  pointInto("XDG_STATE_HOME", m_path + "/.local/state");
  pointInto("XDG_RUNTIME_DIR", m_path + "/run");
}

TestHome::~TestHome() {
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing; a folder that cannot be removed
  // stays behind.
  std::filesystem::remove_all(m_path, ec);
}

}  // namespace k36::crash
