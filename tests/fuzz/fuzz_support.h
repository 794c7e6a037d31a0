// What the fuzz targets share: the input as bytes, a private scratch folder
// for targets that read files, and the check that turns a broken promise into
// a finding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace k36::fuzz {

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A folder of its own for one fuzzing process, in memory (/dev/shm) when the
// machine has it, so the many rewrites cost no disk; removed on exit.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string file(std::string_view name) const { return m_path + "/" + std::string(name); }

 private:
  std::string m_path;
};

// Makes content the whole file; aborts when it cannot, since every later
// step would then fuzz nothing.
void writeScratchFile(const std::string& path, std::string_view content);

// Aborts with the reason when a promise of the code under test does not hold,
// so the fuzzer keeps the input as a crash.
void require(bool holds, const char* promise);

}  // namespace k36::fuzz
