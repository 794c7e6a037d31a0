// Whether a person watches the program's error output, and how its
// standard streams write.
#pragma once

namespace k36::platform {

// True when standard error is a terminal (a console on Windows), not a file
// or a pipe.
bool standardErrorIsTerminal();

// Standard output and error write their bytes as given: on Windows a line
// then ends with LF, as on every other system, so scripts see the same bytes.
void writeStandardStreamsAsBytes();

}  // namespace k36::platform
