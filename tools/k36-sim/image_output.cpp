// Saving and printing a received image.
#include "k36-sim/image_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace k36::sim {
namespace {

// This is the number of bytes on each dump line.
constexpr std::size_t kDumpWidth = 16;

// The deleter closes the file on every early exit.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool saveImageFile(const std::string& path, const RawImage& image, std::string& error) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  // The file is closed through release(), so the result of fclose is checked and the pointer does
  // not close it a second time.
  const bool written = file &&
                       std::fwrite(image.data(), 1, image.size(), file.get()) == image.size() &&
                       std::fclose(file.release()) == 0;
  if (!written) error = "Cannot save the image to " + path + ": " + std::strerror(errno);
  return written;
}

std::string imageDump(const RawImage& image) {
  std::string text;
  // A 984-byte image gives 62 lines: 61 full lines, with offsets 0 to 960, and a last line at
  // offset 976 that holds 8 bytes.
  for (std::size_t row = 0; row < image.size(); row += kDumpWidth) {
    char offset[24];
    // %4zu right-aligns each offset to four places, so the colons line up.
    std::snprintf(offset, sizeof offset, "%4zu:", row);
    text += offset;
    for (std::size_t i = row; i < row + kDumpWidth && i < image.size(); ++i) {
      char byte[4];
      std::snprintf(byte, sizeof byte, " %02X", static_cast<unsigned>(image[i]));
      text += byte;
    }
    text += '\n';
  }
  return text;
}

}  // namespace k36::sim
