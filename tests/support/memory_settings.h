// A settings store in memory that lists every write in order.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "storage/settings_store.h"

namespace k36::test {

class MemorySettings : public SettingsStore {
 public:
  std::map<std::string, std::string, std::less<>> values;
  // (name, value) of every write that reached the store, in order.
  std::vector<std::pair<std::string, std::string>> writes;

 private:
  bool readValue(std::string_view name, std::string& value) override {
    const auto it = values.find(name);
    if (it == values.end()) return false;
    value = it->second;
    return true;
  }
  bool writeValue(std::string_view name, std::string_view text) override {
    values[std::string(name)] = std::string(text);
    writes.emplace_back(name, text);
    return true;
  }
};

}  // namespace k36::test
