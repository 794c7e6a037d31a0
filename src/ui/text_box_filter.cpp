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
  if (m_showing) return;
  // A character Windows-1252 cannot write is no character the stamp prints.
  const std::optional<std::string> typed = toCp1252(text);
  const std::string proposed = typed ? upperCaseCp1252(*typed) : std::string();
  std::string& contents = m_palette.text;
  const bool refused = !typed || keepTextBoxContents(contents, proposed) != proposed;
  if (!refused) contents = proposed;
  if (refused || proposed != *typed) show(contents, refused);
}

void TextBoxFilter::show(const std::string& text, bool caretAtEnd) {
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
