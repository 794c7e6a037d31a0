// The text box from which text elements are made: upper case, at most 20
// characters the stamp can print, a refused change undone.
#pragma once

#include <QObject>
#include <string>

class QLineEdit;

namespace k36::ui {

// Every change of the box, typed, pasted or set by the program, passes the
// rule; a refused one puts the previous contents back with the caret at the
// end. contents() is always what the box shows, in Windows-1252.
class TextBoxFilter : public QObject {
  Q_OBJECT

 public:
  // The box must outlive the filter.
  explicit TextBoxFilter(QLineEdit* box);

  const std::string& contents() const { return m_contents; }
  void setContents(const std::string& text);
  // Puts text in the box and gives it the focus with the caret at the end.
  void putText(const std::string& text);

 private:
  void changed(const QString& text);
  void show(const std::string& text, bool caretAtEnd);

  QLineEdit* m_box;
  std::string m_contents;
  bool m_showing = false;
};

}  // namespace k36::ui
