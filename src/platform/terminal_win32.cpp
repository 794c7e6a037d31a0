// Standard error on Windows.
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "platform/terminal.h"

namespace k36::platform {

// _isatty gives nonzero for a character device such as the console, and zero for a file or pipe.
bool standardErrorIsTerminal() {
  return ::_isatty(::_fileno(stderr)) != 0;
}

// Binary mode keeps the C runtime from writing each LF as CR LF.
void writeStandardStreamsAsBytes() {
  ::_setmode(::_fileno(stdout), _O_BINARY);
  ::_setmode(::_fileno(stderr), _O_BINARY);
}

}  // namespace k36::platform
