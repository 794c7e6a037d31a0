// Where the tests find the built language modules and the texts they were
// built from.
#pragma once

#include <optional>
#include <string>

#include "winui/resource_module.h"

namespace k36::test {

// Full Windows paths, without a trailing backslash.
std::wstring moduleFolder();
std::wstring resourceFolder();
// The working copy the gestures both windows are driven through must leave.
std::wstring gestureLinesFile();

// A language's module as built beside the program.
std::optional<winui::ResourceModule> loadModule(const ModuleLanguage& language);
// The German one, loaded once. Without it no dialog test can run: a program
// that cannot load it says so and ends.
const winui::ResourceModule& germanModule();

// A file's bytes; "(missing)" when it cannot be read.
std::string fileBytes(const std::wstring& path);

}  // namespace k36::test
