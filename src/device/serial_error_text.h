// A serial line's failure in plain English words, for the command line and
// for the transfer window's note on port access.
#pragma once

#include <string>

#include "platform/serial_error.h"

namespace k36 {

// Empty for no failure.
std::string serialErrorText(const platform::SerialError& error);

}  // namespace k36
