// Text values under a key of the Windows registry. Names, key paths and
// values are Windows-1252 bytes, stored as the registry's plain strings.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace k36::platform {

enum class RegistryHive { CurrentUser, LocalMachine };

using RegistryText = std::pair<std::string_view, std::string_view>;  // name, text

// The plain-string value name under hive\keyPath; false when the key or the
// value is missing, the value is of another type or too long to be a setting.
bool readRegistryText(RegistryHive hive, std::string_view keyPath, std::string_view name,
                      std::string& value);

// Writes every (name, text) into hive\keyPath, creating the key and its parents
// as needed; the count of values written.
int writeRegistryTexts(RegistryHive hive, std::string_view keyPath,
                       const std::vector<RegistryText>& values);

}  // namespace k36::platform
