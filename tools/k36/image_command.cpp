// k36 image: an imprint file encoded into the hexadecimal device image, as a
// file of external imprints.
#include <ostream>
#include <string>
#include <vector>

#include "cli.h"
#include "imprint_check.h"
#include "platform/file_access.h"

namespace k36::cli {

int runImage(const std::string& path, const std::string& imagePath, std::ostream& err) {
  std::vector<std::string> sectionLines;
  ImageEncoder encoder;
  if (!encodeImprintFile(path, sectionLines, encoder, err)) return kExitRefused;
  if (!platform::replaceFile(imagePath, encoder.hexImage())) {
    err << imagePath << ": cannot be written\n";
    return kExitRefused;
  }
  return kExitOk;
}

}  // namespace k36::cli
