// Reading the process's own descriptors and resident memory from /proc.
#include "process_usage.h"

#include <dirent.h>

#include <fstream>
#include <string>

namespace k36::soak {
namespace {

// The descriptor the listing itself holds is counted every time alike.
int countDescriptors() {
  DIR* folder = ::opendir("/proc/self/fd");
  if (folder == nullptr) return -1;
  int count = 0;
  while (const dirent* entry = ::readdir(folder)) {
    if (entry->d_name[0] != '.') ++count;
  }
  ::closedir(folder);
  return count;
}

long residentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

}  // namespace

ProcessUsage measureUsage() {
  return {countDescriptors(), residentKiB()};
}

}  // namespace k36::soak
