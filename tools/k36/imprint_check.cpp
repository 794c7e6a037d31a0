// Checking an imprint file imprint by imprint, and encoding one that passed.
#include "imprint_check.h"

#include <ostream>

#include "imprint_reader.h"
#include "storage/save_load.h"
#include "storage/section_lines.h"

namespace k36::cli {

// Scans imprints 1 to kImprintCount, stored at index imprint - 1, and returns the first that
// failed: with 2 and 4 damaged it returns 2.
int ImprintFileCheck::firstDamaged() const {
  for (int imprint = 1; imprint <= kImprintCount; ++imprint) {
    if (!loads[static_cast<std::size_t>(imprint - 1)]) return imprint;
  }
  return 0;
}

ImprintFileCheck checkImprintFile(const std::string& path) {
  ImprintFileCheck check;
  SaveLoad file;
  const FileCheckResult result = file.checkImprintFile(path, false);
  // Unavailable keeps the default Unreadable state, with every load false.
  if (result == FileCheckResult::Unavailable) return check;
  if (result == FileCheckResult::NotImprintFile) {
    check.state = FileState::NotImprintFile;
    return check;
  }
  check.state = FileState::Imprints;
  // Each imprint is loaded on its own, so a damaged one does not stop the others from being
  // checked.
  ImprintReader reader(path);
  for (int imprint = 1; imprint <= kImprintCount; ++imprint)
    check.loads[static_cast<std::size_t>(imprint - 1)] = reader.load(imprint);
  return check;
}

std::string checkRefusal(const std::string& path, const ImprintFileCheck& check) {
  switch (check.state) {
    case FileState::Unreadable:
      return path + ": cannot be read";
    case FileState::NotImprintFile:
      return path + ": not an imprint file";
    case FileState::Imprints:
      break;
  }
  // Reached only in the Imprints state; the imprint is shown through displayNumber, not as its
  // 1-to-4 index.
  return path + ": imprint " + std::to_string(displayNumber(check.firstDamaged())) + " is damaged";
}

std::string encodeRefusal(const std::string& path, const EncodeResult& result) {
  // Any status other than MissingLines is reported as too many descriptors, with the imprint and
  // count taken from the result.
  if (result.status == EncodeStatus::MissingLines) return path + ": fewer than eight imprint lines";
  return path + ": imprint " + std::to_string(displayNumber(result.imprint)) + " needs " +
         std::to_string(result.descriptors) + " descriptors, the stamp holds " +
         std::to_string(kMaxDescriptors);
}

bool encodeImprintFile(const std::string& path, std::vector<std::string>& sectionLines,
                       ImageEncoder& encoder, std::ostream& err) {
  // The file is checked before its section lines are read, so a damaged file never reaches the
  // encoder.
  const ImprintFileCheck check = checkImprintFile(path);
  if (!check.passed()) {
    err << checkRefusal(path, check) << '\n';
    return false;
  }
  if (!readSectionLines(path, sectionLines)) {
    err << path << ": cannot be read\n";
    return false;
  }
  const EncodeResult result = encoder.encode(sectionLines);
  // On success the encoder keeps the encoded set, which runImage then writes with hexImage.
  if (!result.ok()) err << encodeRefusal(path, result) << '\n';
  return result.ok();
}

}  // namespace k36::cli
