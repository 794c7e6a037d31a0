// Writing an extended dialog template word by word.
#include "winui/dialog_template.h"

#include <cstring>

namespace k36::winui {
namespace {

// The first two words of a DLGTEMPLATEEX: version 1 followed by the signature 0xFFFF mark the
// template as extended rather than a plain DLGTEMPLATE.
constexpr WORD kTemplateVersion = 1;
constexpr WORD kExtendedSignature = 0xFFFF;
constexpr WORD kFontWeight = FW_NORMAL;
// The face DS_SHELLFONT maps to the system's dialog font.
constexpr const wchar_t* kShellFont = L"MS Shell Dlg";

// Collects the template as raw bytes in the order the fields are written; finish copies them into
// DWORD storage so the buffer's start is 4-byte aligned.
class TemplateWriter {
 public:
  void word(WORD value) { put(&value, sizeof value); }
  void dword(DWORD value) { put(&value, sizeof value); }
  void byte(BYTE value) { put(&value, sizeof value); }
  void rect(const DialogRect& rect) {
    // Four 16-bit values in the template's order: x, y, width, height.
    for (const short part : {rect.x, rect.y, rect.width, rect.height}) put(&part, sizeof part);
  }
  // Zero-terminated UTF-16.
  void text(const std::wstring& text) { put(text.c_str(), (text.size() + 1) * sizeof(wchar_t)); }
  // Pads relative to the buffer's start; because finish copies into DWORD storage, this offset
  // alignment is also real address alignment.
  void alignToDword() {
    while (m_bytes.size() % sizeof(DWORD) != 0) m_bytes.push_back(0);
  }
  std::vector<DWORD> finish() {
    alignToDword();
    // After padding, the size is an exact multiple of four. For example, 58 bytes are padded to 60
    // and become 15 words.
    std::vector<DWORD> words(m_bytes.size() / sizeof(DWORD));
    std::memcpy(words.data(), m_bytes.data(), m_bytes.size());
    return words;
  }

 private:
  void put(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const BYTE*>(data);
    m_bytes.insert(m_bytes.end(), bytes, bytes + size);
  }

  std::vector<BYTE> m_bytes;
};

// Written in DLGTEMPLATEEX field order; the point size, weight, italic, charset and face fields
// follow the title only because DS_SHELLFONT includes DS_SETFONT.
void writeFrame(TemplateWriter& writer, const DialogFrame& frame, std::size_t itemCount) {
  writer.word(kTemplateVersion);
  writer.word(kExtendedSignature);
  writer.dword(0);  // help context
  writer.dword(frame.exStyle);
  writer.dword(frame.style | DS_SHELLFONT);
  writer.word(static_cast<WORD>(itemCount));
  writer.rect(frame.rect);
  writer.word(0);  // no menu
  writer.word(0);  // the system's dialog class
  writer.text(frame.title);
  writer.word(frame.pointSize);
  writer.word(kFontWeight);
  writer.byte(FALSE);  // not italic
  writer.byte(DEFAULT_CHARSET);
  writer.text(kShellFont);
}

// Each DLGITEMTEMPLATEEX must start on a DWORD boundary, and the strings before it may end only on
// a 2-byte one, so padding comes first.
void writeItem(TemplateWriter& writer, const DialogItem& item) {
  writer.alignToDword();
  writer.dword(0);  // help context
  writer.dword(item.exStyle);
  writer.dword(item.style | WS_CHILD | (item.hidden ? 0 : WS_VISIBLE));
  writer.rect(item.rect);
  // The extended item holds its id as a full DWORD.
  writer.dword(static_cast<DWORD>(item.id));
  // The class is always written by name, never as a 0xFFFF ordinal.
  writer.text(item.className);
  writer.text(item.caption);
  writer.word(0);  // no creation data
}

}  // namespace

std::vector<DWORD> buildDialogTemplate(const DialogFrame& frame,
                                       const std::vector<DialogItem>& items) {
  TemplateWriter writer;
  // The frame's item count must match the items that follow, which are written in list order.
  writeFrame(writer, frame, items.size());
  for (const DialogItem& item : items) writeItem(writer, item);
  return writer.finish();
}

}  // namespace k36::winui
