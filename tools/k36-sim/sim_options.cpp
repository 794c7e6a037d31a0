// The k36-sim command line.
#include "k36-sim/sim_options.h"

#include <algorithm>
#include <map>

#include "k36-sim/device_replies.h"

namespace k36::sim {
namespace {

// Space (0x20) through tilde; DEL, control bytes and bytes with the high bit set (negative where
// char is signed) all fail.
bool isPrintable(char c) {
  return c >= 0x20 && c < 0x7F;
}

// The length is counted in bytes; an empty text passes only when minimum is 0.
bool fitsField(const std::string& text, std::size_t minimum, std::size_t maximum) {
  return text.size() >= minimum && text.size() <= maximum &&
         std::all_of(text.begin(), text.end(), isPrintable);
}

// A count of at most nine digits, at least minimum.
bool parseCount(const std::string& text, std::size_t minimum, std::size_t& count) {
  // At most nine digits keeps the value below 10^9, so std::stoul cannot overflow, and the digit
  // check leaves it no sign or space to accept.
  if (text.empty() || text.size() > 9 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  count = std::stoul(text);
  // A text such as "000" parses to 0 and then fails any minimum of 1.
  return count >= minimum;
}

// Switches that take no value, each mapped to the bool member it sets; --help and -h set the same
// one. The table is built on the first call.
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

// An option with a value: it takes the value into the options, or says what
// it wants instead.
struct ValueOption {
  // Text that follows "<option> wants " in the error message.
  const char* wants;
  // False when the value is refused, which ends the parse.
  bool (*apply)(const std::string& value, SimOptions& options);
};

bool applyVersion(const std::string& value, std::string& field) {
  // The field keeps its old value when the text is refused.
  if (!fitsField(value, 1, kVersionFieldSize)) return false;
  field = value;
  return true;
}

bool applyMilliseconds(const std::string& value, std::chrono::milliseconds& field) {
  std::size_t count = 0;
  // A positive count of milliseconds: "250" gives 250 ms, while "0" is refused.
  if (!parseCount(value, 1, count)) return false;
  field = std::chrono::milliseconds(count);
  return true;
}

// A template over the member pointer gives each count option a plain function without captures,
// which fits ValueOption::apply.
template <std::size_t SimOptions::*Field>
bool applyCount(const std::string& value, SimOptions& options) {
  return parseCount(value, 1, options.*Field);
}

template <std::chrono::milliseconds SimOptions::*Field>
bool applyDelay(const std::string& value, SimOptions& options) {
  return applyMilliseconds(value, options.*Field);
}

// Minimum differs per option: --hangup-after needs at least 1, while --hangup-in-answer accepts 0.
// The optional is assigned only after the count passes.
template <std::optional<std::size_t> SimOptions::*Field, std::size_t Minimum>
bool applyHangUp(const std::string& value, SimOptions& options) {
  std::size_t count = 0;
  if (!parseCount(value, Minimum, count)) return false;
  options.*Field = count;
  return true;
}

const std::map<std::string, ValueOption>& valueOptions() {
  // Both strings are static because ValueOption keeps only their c_str() pointers, which must stay
  // valid as long as the table does.
  static const std::string versionWish =
      "a version of 1 to " + std::to_string(kVersionFieldSize) + " printable ASCII characters";
  static const std::string specialWish =
      "at most " + std::to_string(kSpecialFieldSize) + " printable ASCII characters";
  static const std::map<std::string, ValueOption> table = {
      {"--firmware",
       {versionWish.c_str(),
        [](const std::string& v, SimOptions& o) { return applyVersion(v, o.firmware); }}},
      {"--bootware",
       {versionWish.c_str(),
        [](const std::string& v, SimOptions& o) { return applyVersion(v, o.bootware); }}},
      {"--special",
       {specialWish.c_str(),
        [](const std::string& v, SimOptions& o) {
          // The minimum of 0 lets the special code be empty.
          if (!fitsField(v, 0, kSpecialFieldSize)) return false;
          o.special = v;
          return true;
        }}},
      {"--hangup-after",
       {"a positive count of telegram bytes", applyHangUp<&SimOptions::hangUpAfter, 1>}},
      {"--hangup-in-answer",
       {"a count of answer bytes", applyHangUp<&SimOptions::hangUpInAnswer, 0>}},
      {"--stray", {"a positive count of bytes", applyCount<&SimOptions::strayBytes>}},
      {"--xoff-storm", {"a positive count of pulses", applyCount<&SimOptions::xoffStorm>}},
      {"--storm-hold", {"a positive time in milliseconds", applyDelay<&SimOptions::stormHold>}},
      {"--storm-from", {"a positive byte number", applyCount<&SimOptions::stormFrom>}},
      {"--slow-id",
       {"a positive time in milliseconds", applyDelay<&SimOptions::slowIdentification>}},
      {"--slow-bootware",
       {"a positive time in milliseconds", applyDelay<&SimOptions::slowBootware>}},
      {"--slow-prepare",
       {"a positive time in milliseconds", applyDelay<&SimOptions::slowPreparation>}},
      {"--save-image",
       {"a file name",
        [](const std::string& v, SimOptions& o) {
          // The name is stored even when empty, but an empty name is refused and ends the parse.
          o.saveImage = v;
          return !v.empty();
        }}},
  };
  return table;
}

}  // namespace

bool parseSimOptions(const std::vector<std::string>& arguments, SimOptions& options,
                     std::string& error) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    // Switches are looked up first; a name found in neither table is unknown.
    if (const auto flag = switches().find(name); flag != switches().end()) {
      options.*(flag->second) = true;
      continue;
    }
    const auto option = valueOptions().find(name);
    if (option == valueOptions().end()) {
      error = "unknown option " + name;
      return false;
    }
    // An option that is the last argument has no value to take.
    if (i + 1 == arguments.size()) {
      error = name + " wants a value";
      return false;
    }
    // The ++i consumes the value, so the loop goes on after it: {"--stray", "5", "--pace"} sets
    // strayBytes to 5 and then pace. Options applied before a refusal stay set.
    if (!option->second.apply(arguments[++i], options)) {
      // For example, "--stray wants a positive count of bytes".
      error = name + " wants " + option->second.wants;
      return false;
    }
  }
  return true;
}

std::string simUsage() {
  return "usage: k36-sim [--firmware V] [--special CODE] [--bootware V] [--silent]\n"
         "               [--short-id] [--short-bootware] [--short-prepare] [--xoff-held]\n"
         "               [--garbage] [--hangup-after N] [--hangup-in-answer N]\n"
         "               [--stray N] [--slow-id MS] [--slow-bootware MS] [--slow-prepare MS]\n"
         "               [--xoff-storm N] [--storm-hold MS] [--storm-from N] [--pace]\n"
         "               [--save-image FILE] [--print-image]\n"
         "       k36-sim --help | --version\n"
         "Plays the stamp on a pseudo-terminal; prints the port's path first, then one\n"
         "line per event. Ends on SIGTERM or SIGINT, or after --hangup-after.\n";
}

}  // namespace k36::sim
