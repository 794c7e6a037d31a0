// Whether a person watches the program's error output.
#pragma once

namespace k36::platform {

// True when standard error is a terminal (a console on Windows), not a file
// or a pipe.
bool standardErrorIsTerminal();

}  // namespace k36::platform
