// Standard error and the standard streams on POSIX.
#include "platform/terminal.h"

#include <unistd.h>

namespace k36::platform {

bool standardErrorIsTerminal() {
  return ::isatty(STDERR_FILENO) == 1;
}

// POSIX streams never translate line ends.
void writeStandardStreamsAsBytes() {}

}  // namespace k36::platform
