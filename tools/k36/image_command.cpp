// k36 image: an imprint file encoded into the hexadecimal device image, as a
// file of external imprints.
#include <ostream>
#include <sstream>
#include <vector>

#include "cli.h"
#include "device/image_encoder.h"
#include "model/element_kind.h"
#include "platform/file_access.h"
#include "storage/save_load.h"

namespace k36::cli {
namespace {

// One line naming why the file cannot be encoded; empty when it can. The
// file is judged as k36 check judges it.
std::string damageOf(const std::string& path) {
  std::ostringstream report;
  std::ostringstream reason;
  if (runCheck(path, report, reason) == kExitOk) return {};
  if (!reason.str().empty()) return reason.str();
  std::istringstream lines(report.str());
  std::string imprint;
  std::string verdict;
  while (lines >> imprint >> verdict) {
    if (verdict != "ok") return path + ": imprint " + imprint + " is damaged\n";
  }
  return path + ": cannot be read\n";
}

std::string refusalOf(const std::string& path, const EncodeResult& result) {
  if (result.status == EncodeStatus::MissingLines) {
    return path + ": fewer than eight imprint lines\n";
  }
  return path + ": imprint " + std::to_string(displayNumber(result.imprint)) + " needs " +
         std::to_string(result.descriptors) + " descriptors, the stamp holds " +
         std::to_string(kMaxDescriptors) + "\n";
}

}  // namespace

int runImage(const std::string& path, const std::string& imagePath, std::ostream& err) {
  if (const std::string damage = damageOf(path); !damage.empty()) {
    err << damage;
    return kExitRefused;
  }
  SaveLoad file;
  std::vector<std::string> lines;
  if (!file.readAllLines(path, lines) || lines.empty()) {
    err << path << ": cannot be read\n";
    return kExitRefused;
  }
  ImageEncoder encoder;
  const EncodeResult result = encoder.encode({lines.begin() + 1, lines.end()});
  if (!result.ok()) {
    err << refusalOf(path, result);
    return kExitRefused;
  }
  if (!platform::replaceFile(imagePath, encoder.hexImage())) {
    err << imagePath << ": cannot be written\n";
    return kExitRefused;
  }
  return kExitOk;
}

}  // namespace k36::cli
