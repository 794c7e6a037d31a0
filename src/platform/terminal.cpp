// Standard error on POSIX.
#include "platform/terminal.h"

#include <unistd.h>

namespace k36::platform {

bool standardErrorIsTerminal() {
  return ::isatty(STDERR_FILENO) == 1;
}

}  // namespace k36::platform
