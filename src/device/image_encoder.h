// The device image encoder: the eight section lines of the working copy in,
// the 984-byte raw image, its hexadecimal text and the image telegram out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/device_element.h"
#include "device/image_telegram.h"

namespace k36 {

// The stamp keeps at most this many descriptors per imprint, the numbering
// marker included.
inline constexpr int kMaxDescriptors = 20;
inline constexpr int kSectionLineCount = 8;

enum class EncodeStatus {
  Ok,
  MissingLines,        // fewer than eight section lines
  TooManyDescriptors,  // an imprint needs more descriptors than the stamp holds
};

struct EncodeResult {
  EncodeStatus status = EncodeStatus::Ok;
  int imprint = 0;      // the refused imprint, 1..4 (the user sees it plus 25)
  int descriptors = 0;  // how many descriptors the refused imprint would need

  bool ok() const { return status == EncodeStatus::Ok; }
};

// Owned by the transfer and reused for every run: reset, encode the eight
// lines, build the raw image, build the telegram. A refused build leaves the
// raw image, hex text and telegram cleared, so nothing stale can be sent.
class ImageEncoder {
 public:
  ImageEncoder();

  // Every row becomes the end element followed by empty records; all output
  // is cleared.
  void reset();

  // One section line ("[1A]#1#162#\"AB\"..."). `imprintEmpty` is true when both
  // lines of the imprint hold only their tag. Returns false, changing nothing,
  // for an imprint index outside 0..3 or a line index outside 0..1.
  bool encodeDeviceLine(std::string_view lineText, int imprintIndex, int lineIndex,
                        bool imprintEmpty);

  // Refuses, before writing anything, the first imprint that needs more than
  // kMaxDescriptors descriptors.
  EncodeResult buildRawImage();

  // Writes the hex text and the telegram from the built raw image and returns
  // the check byte; nullopt when no raw image has been built since the last
  // change.
  std::optional<std::uint8_t> buildTelegram();

  // The whole run on the working copy's lines after its header: reset, the
  // eight lines in order, raw image and telegram.
  EncodeResult encode(const std::vector<std::string>& sectionLines);

  const RawImage& rawImage() const { return m_rawImage; }
  // 1964 characters, as a file of external imprints holds them.
  const std::string& hexImage() const { return m_hexImage; }
  const Telegram& telegram() const { return m_telegram; }

 private:
  struct LineSlot {
    ElementRow row;
    int count = 0;  // elements the line needs; may exceed the row when refused
  };
  using ImprintLines = std::array<LineSlot, 2>;

  void clearOutput();
  static bool holdsNumbering(const ImprintLines& imprint);
  static int descriptorCount(const ImprintLines& imprint);
  void writeImprintBlock(std::size_t index);
  void writeCodeRows();

  std::array<ImprintLines, 4> m_lines;
  RawImage m_rawImage{};
  std::string m_hexImage;
  Telegram m_telegram{};
  bool m_imageBuilt = false;
};

}  // namespace k36
