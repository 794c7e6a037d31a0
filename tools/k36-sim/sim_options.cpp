// The k36-sim command line.
#include "k36-sim/sim_options.h"

#include <algorithm>
#include <map>

#include "k36-sim/device_replies.h"

namespace k36::sim {
namespace {

bool isPrintable(char c) {
  return c >= 0x20 && c < 0x7F;
}

bool fitsField(const std::string& text, std::size_t minimum, std::size_t maximum) {
  return text.size() >= minimum && text.size() <= maximum &&
         std::all_of(text.begin(), text.end(), isPrintable);
}

bool parseCount(const std::string& text, std::size_t& count) {
  if (text.empty() || text.size() > 9 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  count = std::stoul(text);
  return count > 0;
}

const std::map<std::string, bool SimOptions::*>& switches() {
  static const std::map<std::string, bool SimOptions::*> table = {
      {"--silent", &SimOptions::silent},
      {"--short-id", &SimOptions::shortIdentification},
      {"--short-bootware", &SimOptions::shortBootware},
      {"--short-prepare", &SimOptions::shortPreparation},
      {"--xoff-held", &SimOptions::xoffHeld},
      {"--garbage", &SimOptions::garbage},
      {"--pace", &SimOptions::pace},
      {"--print-image", &SimOptions::printImage},
      {"--help", &SimOptions::help},
      {"-h", &SimOptions::help},
      {"--version", &SimOptions::version},
  };
  return table;
}

// Applies the option name with its value; false with error set when the value is refused.
bool applyValue(const std::string& name, const std::string& value, SimOptions& options,
                std::string& error) {
  if (name == "--firmware" || name == "--bootware") {
    if (!fitsField(value, 1, kVersionFieldSize)) {
      error = name + " wants a version of 1 to " + std::to_string(kVersionFieldSize) +
              " printable ASCII characters";
      return false;
    }
    (name == "--firmware" ? options.firmware : options.bootware) = value;
  } else if (name == "--special") {
    if (!fitsField(value, 0, kSpecialFieldSize)) {
      error = "--special wants at most " + std::to_string(kSpecialFieldSize) +
              " printable ASCII characters";
      return false;
    }
    options.special = value;
  } else if (name == "--hangup-after") {
    std::size_t count = 0;
    if (!parseCount(value, count)) {
      error = "--hangup-after wants a positive count of telegram bytes";
      return false;
    }
    options.hangUpAfter = count;
  } else {
    if (value.empty()) {
      error = "--save-image wants a file name";
      return false;
    }
    options.saveImage = value;
  }
  return true;
}

bool takesValue(const std::string& name) {
  return name == "--firmware" || name == "--bootware" || name == "--special" ||
         name == "--hangup-after" || name == "--save-image";
}

}  // namespace

bool parseSimOptions(const std::vector<std::string>& arguments, SimOptions& options,
                     std::string& error) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    if (const auto flag = switches().find(name); flag != switches().end()) {
      options.*(flag->second) = true;
    } else if (!takesValue(name)) {
      error = "unknown option " + name;
      return false;
    } else if (i + 1 == arguments.size()) {
      error = name + " wants a value";
      return false;
    } else if (!applyValue(name, arguments[++i], options, error)) {
      return false;
    }
  }
  return true;
}

std::string simUsage() {
  return "usage: k36-sim [--firmware V] [--special CODE] [--bootware V] [--silent]\n"
         "               [--short-id] [--short-bootware] [--short-prepare] [--xoff-held]\n"
         "               [--garbage] [--hangup-after N] [--pace] [--save-image FILE]\n"
         "               [--print-image]\n"
         "       k36-sim --help | --version\n"
         "Plays the stamp on a pseudo-terminal; prints the port's path first, then one\n"
         "line per event. Ends on SIGTERM or SIGINT, or after --hangup-after.\n";
}

}  // namespace k36::sim
