// Widening a dialog's controls to their texts: the dialog-unit layout says
// where a control starts, but a longer language must not cut its text off.
#pragma once

class QWidget;

namespace k36::ui {

// Widens each label, button, radio button and check box of the window that is
// narrower than its text in its font, moves what stands to the right of it by
// as much, and widens the group boxes and the window to keep their right margin.
// Controls of one column that share a width grow together, so a column of
// buttons or of labels stays even. Word-wrapping labels keep their width.
void widenToTexts(QWidget& window);

// The width a control has for its text: a label's inside, a button's inside
// its frame, a radio button's or check box's beside its indicator.
int roomForText(const QWidget& control);

}  // namespace k36::ui
