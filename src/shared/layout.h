// Where every control of every window lies, in dialog units: one table that
// the Qt window builds its widgets from, the Win32 window its dialog
// templates, and the composer its hit test.
#pragma once

#include <cstddef>

namespace k36 {

enum class WindowName { Main, Time, Date, Numbering, Text, Port, Transfer, About };

enum class ControlKind {
  GroupBox,
  Label,       // a static text
  Icon,        // a static picture
  Edit,        // a one-line text box
  Button,      // a push button with its caption
  IconButton,  // a push button showing a picture
  RadioButton,
  Combo,
  ProgressBar,
};

// Style hints a front end maps to its own means.
enum LayoutHint : unsigned {
  kHintNone = 0,
  kHintFixedPitch = 1u << 0,  // a fixed-pitch font
  kHintBold = 1u << 1,        // the heaviest weight of its font
  kHintRedText = 1u << 2,
  kHintHidden = 1u << 3,    // created hidden: shown only when the program has something to say
  kHintWordWrap = 1u << 4,  // a text that breaks into lines
  kHintCentred = 1u << 5,
  kHintDefault = 1u << 6,  // the default push button
  kHintPreview = 1u << 7,  // a preview line: its own light background
};

// One control. For a text, the caption is looked up in the language module by
// the window's dialog number and this number; for a picture (an icon or an
// icon button) it is the picture's number, as a dialog template names it. The
// text is a string number: the tooltip of a picture or a button.
struct LayoutControl {
  int id;
  ControlKind kind;
  int x;
  int y;
  int cx;
  int cy;
  int caption;  // 0 for none
  int text;     // 0 for none
  unsigned hints;
};

// A window's size and controls, in the order they are made: one made later
// lies over one made earlier where the two overlap.
struct WindowLayout {
  WindowName name;
  int dialog;     // the language module's dialog number for captions
  int pointSize;  // of the dialog font the units were drawn for
  int cx;
  int cy;
  const LayoutControl* controls;
  std::size_t count;

  const LayoutControl* begin() const { return controls; }
  const LayoutControl* end() const { return controls + count; }
  // The control with this number, or nullptr.
  const LayoutControl* find(int id) const {
    for (const LayoutControl& control : *this)
      if (control.id == id) return &control;
    return nullptr;
  }
};

// Whether a point in dialog units lies on the control: its left and top edges
// included, its right and bottom edges not.
inline bool covers(const LayoutControl& control, double x, double y) {
  return x >= control.x && x < control.x + control.cx && y >= control.y &&
         y < control.y + control.cy;
}

}  // namespace k36
