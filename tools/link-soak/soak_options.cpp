// Reading the k36-link-soak command line.
#include "soak_options.h"

#include <algorithm>

namespace k36::soak {
namespace {

// A whole number of at most 19 digits.
bool parseNumber(const std::string& text, std::uint64_t& number) {
  // Nineteen digits keep every value below 10^19, within the range of std::uint64_t, so
  // std::stoull cannot throw out_of_range; the digit test also turns away the signs, spaces and
  // empty text that std::stoull would otherwise accept or throw on.
  if (text.empty() || text.size() > 19 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  number = std::stoull(text);
  return true;
}

constexpr std::uint64_t kMostJobs = 64;

}  // namespace

bool parseSoakOptions(const std::vector<std::string>& arguments, SoakOptions& options,
                      std::string& error) {
  // Arguments come in name and value pairs, so i steps by two; a lone name at the end is caught
  // below by i + 1 == arguments.size(). An option given twice keeps its last value.
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    const std::string& name = arguments[i];
    if (name != "--seed" && name != "--runs" && name != "--replay" && name != "--jobs") {
      error = "unknown option " + name;
      return false;
    }
    std::uint64_t value = 0;
    if (i + 1 == arguments.size() || !parseNumber(arguments[i + 1], value)) {
      error = name + " wants a whole number";
      return false;
    }
    if (name == "--seed") {
      options.seed = value;
      options.seedGiven = true;
    } else if (name == "--replay") {
      options.replay = static_cast<std::size_t>(value);
    } else if (value == 0 || (name == "--jobs" && value > kMostJobs)) {
      error = name == "--jobs" ? "--jobs wants 1 to 64" : "--runs wants at least 1";
      return false;
    } else {
      (name == "--runs" ? options.runs : options.jobs) = static_cast<std::size_t>(value);
    }
  }
  // Checked after the loop, so "--replay 3 --seed 7" passes as well; "--replay 0" also counts as a
  // replay, because the optional then holds a value.
  if (options.replay && !options.seedGiven) {
    error = "--replay wants the --seed of the run";
    return false;
  }
  return true;
}

std::string soakUsage() {
  return "usage: k36-link-soak [--seed N] [--runs N] [--jobs N]\n"
         "       k36-link-soak --seed N --replay K\n"
         "Runs transfers and information queries against the simulated stamp, a fault\n"
         "drawn for each run, and checks that each ends as promised within its\n"
         "time-outs. Exit 0 when every run did, 1 when one did not, 2 on a usage error.\n";
}

}  // namespace k36::soak
