// Standard error on Windows.
#include <io.h>

#include <cstdio>

#include "platform/terminal.h"

namespace k36::platform {

bool standardErrorIsTerminal() {
  return ::_isatty(::_fileno(stderr)) != 0;
}

}  // namespace k36::platform
