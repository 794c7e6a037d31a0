// What the simulated stamp says about itself and how it misbehaves, as given
// on the k36-sim command line.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace k36::sim {

struct SimOptions {
  std::string firmware = "1.5";      // identification bytes 2..5
  std::string special = "000";       // identification bytes 7..13
  std::string bootware = "1.0";      // bootware reply bytes 2..5
  bool silent = false;               // answers nothing
  bool shortIdentification = false;  // 13 bytes instead of 14
  bool shortBootware = false;        // 5 bytes instead of 6
  bool shortPreparation = false;     // 1634 bytes instead of 1635
  // Sends Xoff behind every answer and whenever the program turns Xon/Xoff
  // on; never Xon.
  bool xoffHeld = false;
  bool garbage = false;                    // answers of the right length, but noise
  bool pace = false;                       // 9600-baud timing in both directions
  std::optional<std::size_t> hangUpAfter;  // telegram bytes before the line goes dead
  // Bytes of the answers before the line goes dead: the answer that would
  // go past them is cut there.
  std::optional<std::size_t> hangUpInAnswer;
  std::size_t strayBytes = 0;  // line noise sent before every answer
  // How long each answer waits after its question; zero: at once.
  std::chrono::milliseconds slowIdentification{0};
  std::chrono::milliseconds slowBootware{0};
  std::chrono::milliseconds slowPreparation{0};
  // Xoff/Xon pulses from the program's byte number stormFrom on, each Xoff
  // held for stormHold and followed by as long a pause; the storm ends with Xon.
  std::size_t xoffStorm = 0;
  std::chrono::milliseconds stormHold{10};
  std::size_t stormFrom = 1;
  // The k36-sim program's own output; the simulator itself only reports.
  bool printImage = false;  // prints each accepted image after its event line
  std::string saveImage;    // file for each accepted image; empty: none
  bool help = false;        // prints the usage and ends
  bool version = false;     // prints the release and ends
};

// Reads the arguments after the program name. False with error set when one
// is unknown, lacks its value or has a value the device could not send.
bool parseSimOptions(const std::vector<std::string>& arguments, SimOptions& options,
                     std::string& error);

std::string simUsage();

}  // namespace k36::sim
