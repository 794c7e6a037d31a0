// The k36-link-soak command line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace k36::soak {

struct SoakOptions {
  std::uint64_t seed = 0;
  bool seedGiven = false;
  std::size_t runs = 1000;
  std::optional<std::size_t> replay;  // only this run of the seed
  std::size_t jobs = 8;               // runs at a time
};

// False with error set when an option is unknown, lacks its value or has a
// value out of range.
bool parseSoakOptions(const std::vector<std::string>& arguments, SoakOptions& options,
                      std::string& error);

std::string soakUsage();

}  // namespace k36::soak
