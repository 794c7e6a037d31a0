// Paths relative to the running test program.
#include "winui/module_paths.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/win32_text.h"

namespace k36::test {
namespace {

// Resolves a path given relative to the running program's folder. The program's own path is cut
// after its last backslash, the UTF-8 relative part is widened and appended, forward slashes
// become backslashes, and GetFullPathNameW turns the result into a full path.
std::wstring besideProgram(const char* relative) {
  wchar_t program[MAX_PATH] = {};
  const DWORD length = ::GetModuleFileNameW(nullptr, program, MAX_PATH);
  std::wstring path(program, length);
  path = path.substr(0, path.find_last_of(L'\\') + 1) + platform::widenUtf8(relative);
  std::replace(path.begin(), path.end(), L'/', L'\\');
  wchar_t full[MAX_PATH] = {};
  ::GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
  return full;
}

}  // namespace

std::wstring moduleFolder() {
  return besideProgram(K36_MODULE_DIR);
}

std::wstring resourceFolder() {
  return besideProgram(K36_RESOURCE_DIR);
}

std::optional<winui::ResourceModule> loadModule(const ModuleLanguage& language) {
  return winui::ResourceModule::load(moduleFolder() + L"\\" + winui::moduleFileName(language),
                                     language);
}

const winui::ResourceModule& germanModule() {
  // Loaded once, on the first call, as a function-local static. If loading fails, the program
  // prints the folder it looked in and aborts, so every caller that returns has a module.
  static const std::optional<winui::ResourceModule> module = loadModule(kModuleLanguages[0]);
  if (!module) {
    std::fprintf(stderr, "the German module cannot be loaded from %ls\n", moduleFolder().c_str());
    std::abort();
  }
  return *module;
}

std::wstring gestureLinesFile() {
  return besideProgram(K36_GESTURE_LINES);
}

std::string fileBytes(const std::wstring& path) {
  // The file is read in binary mode so its bytes reach the caller unchanged. If the stream could
  // not be opened or read, the result is the text "(missing)".
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return in ? content.str() : std::string("(missing)");
}

}  // namespace k36::test
