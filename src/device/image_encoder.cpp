// Element table to raw image: imprint blocks, line texts and code rows.
#include "device/image_encoder.h"

#include <algorithm>

#include "device/character_table.h"
#include "device/device_line.h"
#include "device/element_descriptor.h"
#include "model/element_kind.h"

namespace k36 {
namespace {

// The static_asserts tie the layout together: 4 + 4 × 202 = 812, the 4-byte terminator ends at
// 816, and eight code rows must fill up to byte 984, which makes each row 21 bytes.
constexpr std::size_t kBlockOffset = 4;
constexpr std::size_t kBlockSize = 202;
constexpr std::size_t kDescriptorOffset = 2;
// Descriptors fill bytes 2..161 of a block, which is 20 descriptors of 8 bytes. The two 20-byte
// line texts fill 162..201.
constexpr std::size_t kLineTextOffset = 162;
constexpr std::size_t kLineTextSize = 20;
constexpr std::size_t kTerminatorOffset = 812;
constexpr std::size_t kCodeRowOffset = 816;
constexpr std::size_t kCodeRowSize = kElementsPerLine + 1;
constexpr std::array<std::uint8_t, 4> kImageTerminator{0xFE, 0xFF, 0xFF, 0xFF};
static_assert(kBlockOffset + kImprintCount * kBlockSize == kTerminatorOffset);
static_assert(kCodeRowOffset + 2 * kImprintCount * kCodeRowSize == kRawImageSize);

// Turns a negative count into 0 and caps it at the row size, so loops over a refused line stay
// inside the row.
std::size_t lineCount(int count) {
  return static_cast<std::size_t>(std::clamp(count, 0, kElementsPerLine));
}

// The characters of a line's text and placeholder elements in device codes;
// a line that would not fit its 20 bytes is sent blank (all zero).
std::string deviceLineText(const ElementRow& row, int count) {
  std::string text;
  for (std::size_t k = 0; k < lineCount(count); ++k) {
    const DeviceElement& element = row[k];
    if (element.code != DeviceElementCode::Text && element.code != DeviceElementCode::Placeholder)
      continue;
    std::string padded = element.text;
    if (padded.size() < static_cast<std::size_t>(std::max(element.length, 0)))
      padded.resize(static_cast<std::size_t>(element.length), ' ');
    for (char c : padded) text.push_back(static_cast<char>(toDeviceCode(c)));
  }
  // Padding only lengthens a text and never cuts it. For example, two text elements of 12
  // characters give 24 bytes, so the whole line text is dropped rather than cut.
  if (text.size() > kLineTextSize) return {};
  return text;
}

}  // namespace

ImageEncoder::ImageEncoder() {
  reset();
}

// Each line starts as just the end element with a count of 0, so an untouched line writes no
// descriptors and a code row holding only End.
void ImageEncoder::reset() {
  for (ImprintLines& imprint : m_lines) {
    for (LineSlot& line : imprint) {
      line.row.fill(DeviceElement{});
      line.row[0] = endElement();
      line.count = 0;
    }
  }
  clearOutput();
}

// Clearing m_imageBuilt makes buildTelegram refuse until buildRawImage succeeds again.
void ImageEncoder::clearOutput() {
  m_rawImage.fill(0);
  m_hexImage.clear();
  m_telegram.fill(0);
  m_imageBuilt = false;
}

// Any change to a line invalidates the output built so far, so it is cleared here.
bool ImageEncoder::encodeDeviceLine(std::string_view lineText, int imprintIndex, int lineIndex,
                                    bool imprintEmpty) {
  if (imprintIndex < 0 || imprintIndex >= kImprintCount || lineIndex < 0 || lineIndex > 1)
    return false;
  LineSlot& line =
      m_lines[static_cast<std::size_t>(imprintIndex)][static_cast<std::size_t>(lineIndex)];
  line.count = encodeLineElements(lineText, imprintEmpty, line.row);
  clearOutput();
  return true;
}

// Only the elements the line counts are inspected.
bool ImageEncoder::holdsNumbering(const ImprintLines& imprint) {
  for (const LineSlot& line : imprint) {
    for (std::size_t k = 0; k < lineCount(line.count); ++k)
      if (line.row[k].numberingMark != 0) return true;
  }
  return false;
}

// The marker adds one. For example, 7 + 12 + 1 = 20 still fits, while 21 is refused.
int ImageEncoder::descriptorCount(const ImprintLines& imprint) {
  return imprint[0].count + imprint[1].count + (holdsNumbering(imprint) ? 1 : 0);
}

// Every imprint is checked before anything is written, so a refusal leaves the whole image zeroed.
// The reported imprint is 1-based.
EncodeResult ImageEncoder::buildRawImage() {
  clearOutput();
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    const int needed = descriptorCount(m_lines[i]);
    if (needed > kMaxDescriptors)
      return {EncodeStatus::TooManyDescriptors, static_cast<int>(i) + 1, needed};
  }
  std::copy(kImageMagic.begin(), kImageMagic.end(), m_rawImage.begin());
  for (std::size_t i = 0; i < m_lines.size(); ++i) writeImprintBlock(i);
  std::copy(kImageTerminator.begin(), kImageTerminator.end(),
            m_rawImage.begin() + kTerminatorOffset);
  writeCodeRows();
  m_imageBuilt = true;
  return {};
}

// Only called once every imprint is known to fit its descriptor area.
void ImageEncoder::writeImprintBlock(std::size_t index) {
  const ImprintLines& imprint = m_lines[index];
  const auto block =
      m_rawImage.begin() + static_cast<std::ptrdiff_t>(kBlockOffset + index * kBlockSize);
  // The count byte never exceeds kMaxDescriptors here, so it fits in one byte.
  block[0] = static_cast<std::uint8_t>(displayNumber(static_cast<int>(index) + 1));
  block[1] = static_cast<std::uint8_t>(descriptorCount(imprint));

  auto descriptorOut = block + kDescriptorOffset;
  // The marker comes before both lines' descriptors.
  if (holdsNumbering(imprint)) {
    const auto bytes = descriptorBytes(numberingMarker());
    descriptorOut = std::copy(bytes.begin(), bytes.end(), descriptorOut);
  }
  for (std::size_t line = 0; line < imprint.size(); ++line) {
    const LineSlot& slot = imprint[line];
    const std::vector<int> columns = lineColumns(slot.row, slot.count);
    std::vector<ElementDescriptor> descriptors;
    for (std::size_t k = 0; k < columns.size(); ++k)
      descriptors.push_back(describeElement(slot.row[k], static_cast<int>(line), columns[k]));
    // Link rules run on one line's descriptors at a time, so no flag passes between line A and
    // line B.
    applyLinkRules(descriptors);
    for (const ElementDescriptor& descriptor : descriptors) {
      const auto bytes = descriptorBytes(descriptor);
      descriptorOut = std::copy(bytes.begin(), bytes.end(), descriptorOut);
    }
    // A blank text copies nothing, and the 20 bytes keep the zeros from clearOutput.
    const std::string text = deviceLineText(slot.row, slot.count);
    std::copy(text.begin(), text.end(), block + kLineTextOffset + line * kLineTextSize);
  }
}

// The rows follow imprint order, line A before line B. At most 20 codes are written, so End always
// fits in the 21st byte; bytes after End stay zero.
void ImageEncoder::writeCodeRows() {
  auto rowOut = m_rawImage.begin() + kCodeRowOffset;
  for (const ImprintLines& imprint : m_lines) {
    for (const LineSlot& line : imprint) {
      for (std::size_t k = 0; k < lineCount(line.count); ++k)
        rowOut[k] = static_cast<std::uint8_t>(line.row[k].code);
      rowOut[lineCount(line.count)] = static_cast<std::uint8_t>(DeviceElementCode::End);
      rowOut += kCodeRowSize;
    }
  }
}

// Only the first 1620 of the 1964 hex characters are framed. The last telegram byte is the check
// byte.
std::optional<std::uint8_t> ImageEncoder::buildTelegram() {
  if (!m_imageBuilt) {
    clearOutput();
    return std::nullopt;
  }
  m_hexImage = hexImageText(m_rawImage);
  m_telegram = frameImageTelegram(std::string_view(m_hexImage).substr(0, kTelegramPayloadSize));
  return m_telegram.back();
}

// The lines are taken as pairs: 2i for line A and 2i+1 for line B. An imprint counts as empty only
// when both lines are exactly their 4-character tag.
EncodeResult ImageEncoder::encode(const std::vector<std::string>& sectionLines) {
  reset();
  if (sectionLines.size() < static_cast<std::size_t>(kSectionLineCount))
    return {EncodeStatus::MissingLines, 0, 0};
  for (std::size_t i = 0; i < static_cast<std::size_t>(kImprintCount); ++i) {
    const std::string& lineA = sectionLines[2 * i];
    const std::string& lineB = sectionLines[2 * i + 1];
    const bool imprintEmpty =
        lineA.size() == kSectionTagLength && lineB.size() == kSectionTagLength;
    // The indices here are always in range, so the returned flag is not checked.
    encodeDeviceLine(lineA, static_cast<int>(i), 0, imprintEmpty);
    encodeDeviceLine(lineB, static_cast<int>(i), 1, imprintEmpty);
  }
  const EncodeResult result = buildRawImage();
  // On refusal the telegram is not built, and the output stays as buildRawImage cleared it.
  if (result.ok()) buildTelegram();
  return result;
}

}  // namespace k36
