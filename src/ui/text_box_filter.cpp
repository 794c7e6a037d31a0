// The text box rule applied to every change of the box.
#include "ui/text_box_filter.h"

#include <QLineEdit>

#include "composer/text_box_rule.h"
#include "ui/qt_bytes.h"

namespace k36::ui {

TextBoxFilter::TextBoxFilter(QLineEdit* box, Palette& palette)
    : QObject(box), m_box(box), m_palette(palette) {
  connect(box, &QLineEdit::textChanged, this, &TextBoxFilter::changed);
}

void TextBoxFilter::setContents(const std::string& text) {
  m_box->setText(fromCp1252(text));
}

void TextBoxFilter::putText(const std::string& text) {
  setContents(text);
  m_box->setFocus();
  m_box->end(false);
}

void TextBoxFilter::changed(const QString& text) {
  // show's own setText raises textChanged again; this guard keeps the rule from running on its own
  // output.
  if (m_showing) return;
  // toCp1252 is empty for a character Windows-1252 cannot write, and the rule gets that as it is.
  const TextBoxChange change = changeTextBox(m_palette.text, toCp1252(text));
  m_palette.text = change.contents;
  if (change.showAgain) show(change.contents, change.caretAtEnd);
}

void TextBoxFilter::show(const std::string& text, bool caretAtEnd) {
  // Read before setText, which moves the caret, so the caret can go back where it was unless the
  // rule asks for the end.
  const int caret = m_box->cursorPosition();
  m_showing = true;
  m_box->setText(fromCp1252(text));
  m_showing = false;
  if (caretAtEnd)
    m_box->end(false);
  else
    m_box->setCursorPosition(caret);
}

}  // namespace k36::ui
