// Where the tests find the built language modules and the texts they were
// built from.
#pragma once

#include <string>

namespace k36::test {

// Full Windows paths, without a trailing backslash.
std::wstring moduleFolder();
std::wstring resourceFolder();

// A file's bytes; "(missing)" when it cannot be read.
std::string fileBytes(const std::wstring& path);

}  // namespace k36::test
