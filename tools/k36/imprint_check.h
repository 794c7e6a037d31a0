// The verdict on an imprint file that k36 check prints and k36 image and
// k36 send refuse on, as a value; and the set encoded for the stamp.
#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <vector>

#include "device/image_encoder.h"
#include "model/element_kind.h"

namespace k36::cli {

enum class FileState { Imprints, Unreadable, NotImprintFile };

struct ImprintFileCheck {
  FileState state = FileState::Unreadable;
  std::array<bool, kImprintCount> loads{};  // per imprint, from imprint 1

  // The first imprint (1..4) that does not load, 0 when all of them do.
  int firstDamaged() const;
  bool passed() const { return state == FileState::Imprints && firstDamaged() == 0; }
};

// Loads each imprint as the window loads its working copy, never writing.
ImprintFileCheck checkImprintFile(const std::string& path);

// Why a check did not pass, as one line without its newline.
std::string checkRefusal(const std::string& path, const ImprintFileCheck& check);

// Why the stamp cannot take an encoded set, as one line without its newline.
std::string encodeRefusal(const std::string& path, const EncodeResult& result);

// The file checked, its section lines read and encoded: false with one line
// on err when any step refuses it.
bool encodeImprintFile(const std::string& path, std::vector<std::string>& sectionLines,
                       ImageEncoder& encoder, std::ostream& err);

}  // namespace k36::cli
