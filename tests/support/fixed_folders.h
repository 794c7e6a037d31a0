// User folders that answer with fixed paths, so a test keeps the program's
// files in a temporary folder without touching the environment.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/user_folders.h"

namespace k36::test {

class FixedFolders : public platform::UserFolders {
 public:
  FixedFolders(std::string appData, std::string config)
      : m_appData(std::move(appData)), m_config(std::move(config)) {}

  std::optional<std::string> appDataFolder() override { return m_appData; }
  std::optional<std::string> configFolder() override { return m_config; }
  // Never asked while the application-data folder answers.
  std::optional<std::string> programFolder() override { return std::nullopt; }

 private:
  std::string m_appData;
  std::string m_config;
};

}  // namespace k36::test
