// Texts at the edge of the Win32 interface: the program's paths are UTF-8,
// its setting values Windows-1252; Windows wants UTF-16 for both.
#pragma once

#include <string>
#include <string_view>

namespace k36::platform {

// Empty on a text that is not valid in its encoding, and for an empty text;
// callers that must tell the two apart check the input first.
std::wstring widenUtf8(std::string_view text);
std::string narrowUtf8(std::wstring_view text);

// Windows-1252 both ways, the same on every system whatever its own code page.
std::wstring widenCp1252(std::string_view text);
// False when a character has no Windows-1252 byte.
bool narrowCp1252(std::wstring_view text, std::string& bytes);

}  // namespace k36::platform
