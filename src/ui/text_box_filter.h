// The text box from which text elements are made: upper case, at most 20
// characters the stamp can print, a refused change undone.
#pragma once

#include <QObject>
#include <string>

#include "session/palette.h"

class QLineEdit;

namespace k36::ui {

// Every change of the box, typed, pasted or set by the program, passes the
// rule; a refused one puts the previous contents back with the caret at the
// end. The palette's text is always what the box shows, in Windows-1252.
class TextBoxFilter : public QObject {
  Q_OBJECT

 public:
  // The box and the palette must outlive the filter.
  TextBoxFilter(QLineEdit* box, Palette& palette);

  void setContents(const std::string& text);
  // Puts text in the box and gives it the focus with the caret at the end.
  void putText(const std::string& text);

 private:
  void changed(const QString& text);
  void show(const std::string& text, bool caretAtEnd);

  QLineEdit* m_box;
  Palette& m_palette;
  bool m_showing = false;
};

}  // namespace k36::ui
