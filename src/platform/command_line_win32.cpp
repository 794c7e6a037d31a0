// Arguments on Windows, from the UTF-16 command line.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <memory>

#include "platform/command_line.h"
#include "platform/win32_text.h"

namespace k36::platform {

std::vector<std::string> commandLineArguments(int argc, char** argv) {
  int count = 0;
  const std::unique_ptr<wchar_t*, decltype(&::LocalFree)> wide(
      ::CommandLineToArgvW(::GetCommandLineW(), &count), &::LocalFree);
  // Without the wide line, the code page's version is all there is.
  if (!wide)
    return argc < 1 ? std::vector<std::string>() : std::vector<std::string>(argv + 1, argv + argc);
  std::vector<std::string> arguments;
  for (int index = 1; index < count; ++index) arguments.push_back(narrowUtf8(wide.get()[index]));
  return arguments;
}

}  // namespace k36::platform
