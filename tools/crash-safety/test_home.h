// A home folder of its own for the crash-safety run: HOME and the XDG folders
// point into a fresh temporary folder, so no real user file is touched.
#pragma once

#include <string>

namespace k36::crash {

class TestHome {
 public:
  // Throws std::runtime_error when the folder cannot be made.
  TestHome();
  // Removes the folder with everything the run left in it.
  ~TestHome();
  TestHome(const TestHome&) = delete;
  TestHome& operator=(const TestHome&) = delete;

  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
};

}  // namespace k36::crash
