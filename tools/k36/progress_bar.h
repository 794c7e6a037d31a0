// The transfer's progress as one line a terminal redraws in place.
#pragma once

#include <string>

namespace k36::cli {

// "\r[#######.......]  45 %   736/1631 bytes" for a progress position of 0 to
// kProgressRange; the carriage return lets the next one overwrite it.
std::string progressBar(int position);

}  // namespace k36::cli
