// The text box rule applied to every change of the box.
#include "winui/text_box.h"

#include <optional>

#include "composer/text_box_rule.h"
#include "platform/win32_text.h"

namespace k36::winui {
namespace {

std::wstring textOf(HWND window) {
  // One extra character for the terminator GetWindowTextW writes; the string is then cut to the
  // count actually copied.
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

void TextBox::attach(HWND box) {
  m_box = box;
  ::SendMessageW(box, EM_LIMITTEXT, kTextBoxCapacity, 0);
}

void TextBox::setContents(const std::string& text) {
  ::SetWindowTextW(m_box, platform::widenCp1252(text).c_str());
}

void TextBox::putText(const std::string& text) {
  setContents(text);
  ::SetFocus(m_box);
  caretToEnd();
}

void TextBox::changed() {
  // show() sets this while it writes the box itself, so the EN_CHANGE that SetWindowTextW raises
  // does not run the rule again on the program's own correction.
  if (m_showing) return;
  std::string typed;
  // Fails when the box holds a character outside Windows-1252; the rule then gets nothing instead
  // of the text and decides the outcome itself.
  const bool written = platform::narrowCp1252(textOf(m_box), typed);
  const TextBoxChange change =
      changeTextBox(m_palette.text, written ? std::optional<std::string>(typed) : std::nullopt);
  m_palette.text = change.contents;
  // The box is rewritten only when the rule asks for it, for example to put back the previous
  // contents after a refused change.
  if (change.showAgain) show(change.contents, change.caretAtEnd);
}

void TextBox::show(const std::string& text, bool caretAtEnd) {
  // The caret is read before the text is replaced, because setting the text moves the selection;
  // EM_GETSEL writes the selection start into caret.
  DWORD caret = 0;
  ::SendMessageW(m_box, EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
  m_showing = true;
  setContents(text);
  m_showing = false;
  if (caretAtEnd)
    caretToEnd();
  else
    ::SendMessageW(m_box, EM_SETSEL, caret, caret);
}

// Select all and scroll there, then collapse at the end, so a scrolled box
// shows its end.
void TextBox::caretToEnd() {
  ::SendMessageW(m_box, EM_SETSEL, 0, -1);
  ::SendMessageW(m_box, EM_SCROLLCARET, 0, 0);
  const auto end = static_cast<WPARAM>(::GetWindowTextLengthW(m_box));
  ::SendMessageW(m_box, EM_SETSEL, end, static_cast<LPARAM>(end));
  ::SendMessageW(m_box, EM_SCROLLCARET, 0, 0);
}

}  // namespace k36::winui
