// Building the client area at its layout, and showing the composer's state.
#include "ui/composer_grid.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "composer/hit_test.h"
#include "composer/text_box_rule.h"
#include "language/language_module.h"
#include "shared/caption_ids.h"
#include "shared/main_window_layout.h"
#include "ui/dialog_units.h"
#include "ui/focus_outline.h"
#include "ui/qt_bytes.h"

namespace k36::ui {
namespace {

// The one pixel size used for every icon this file shows in a label, the slots and the trash
// included.
constexpr int kIconPixels = 30;
const QColor kPreviewBackground(235, 253, 255);
const QColor kWarningText(255, 0, 0);

// A font whose character cell is at most cellHeight pixels high, the way the
// layout names font heights; the nearest installed fixed-pitch family stands
// in when the named one is missing.
QFont fixedFont(int cellHeight, QFont::Weight weight) {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setWeight(weight);
  // Starts at a pixel size equal to the cell height and steps down one pixel at a time until the
  // font's line height fits, but never below 1. For example, with a cell height of 26 and a family
  // 30 pixels high at 26, the loop keeps shrinking until the height is 26 or less.
  int pixels = cellHeight;
  font.setPixelSize(pixels);
  while (pixels > 1 && QFontMetrics(font).height() > cellHeight) font.setPixelSize(--pixels);
  return font;
}

// Only the WindowText role of a copy of the palette changes, so the widget's other colours stay.
void setTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

// The layout was drawn for a narrow dialog font; with a wider one a caption
// grows to show its whole text and the counter beside it moves along.
void fitCaption(QLabel* caption, QLabel* counter) {
  // The counter only ever moves right. For example, a caption at x 10 whose text needs 80 pixels
  // but has 60 grows to 80; with an average character width of 6 the counter may start at 96, so a
  // counter at 100 stays put and one at 90 moves to 96.
  const int needed = caption->sizeHint().width();
  if (needed <= caption->width()) return;
  caption->resize(needed, caption->height());
  const int gap = caption->fontMetrics().averageCharWidth();
  counter->move(std::max(counter->x(), caption->x() + needed + gap), counter->y());
}

// A preview line is as wide as its layout says, or as 20 characters of its
// font when those need more room, so a full line is never cut off.
void fitPreview(QLabel* preview) {
  // Room for kLineCapacity letters M, a wide letter, plus two average character widths of margin.
  // The width grows when needed and never shrinks.
  const int needed =
      preview->fontMetrics().horizontalAdvance(QString(kLineCapacity, QLatin1Char('M'))) +
      2 * preview->fontMetrics().averageCharWidth();
  if (needed > preview->width()) preview->resize(needed, preview->height());
}

// Large heavy fixed-pitch letters on a light background.
void showAsPreview(QLabel* preview) {
  // The font is set before fitPreview so the width is measured with the preview font. Without
  // auto-fill the Window colour would not be painted behind the text.
  preview->setFont(fixedFont(26, QFont::Black));
  preview->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  preview->setAutoFillBackground(true);
  QPalette palette = preview->palette();
  palette.setColor(QPalette::Window, kPreviewBackground);
  palette.setColor(QPalette::WindowText, Qt::black);
  preview->setPalette(palette);
  fitPreview(preview);
}

}  // namespace

// The captions are fitted only after the whole table is built, because their counters are found by
// keepAtHand as they are made. Naming and keyboard set-up also need every widget to exist. The
// outline is made last, so it lies above all the controls.
ComposerGrid::ComposerGrid(const LanguageModule& module, QWidget* parent)
    : QWidget(parent), m_module(module) {
  setFixedSize(dluSize(kMainWindowLayout.cx, kMainWindowLayout.cy));
  for (const LayoutControl& control : kMainWindowLayout) addControl(control);
  fitCaption(qobject_cast<QLabel*>(this->control(kCtlRemainingCaptionA)), m_remaining[0]);
  fitCaption(qobject_cast<QLabel*>(this->control(kCtlRemainingCaptionB)), m_remaining[1]);
  nameControls();
  setUpKeyboard();
  m_outline = new FocusOutline(this);
}

// The widget for a control of the layout, with what the window shows in it
// at first; the controls it changes later are kept at hand.
void ComposerGrid::addControl(const LayoutControl& control) {
  // The rectangle is converted from dialog units. A caption of 0 means the control has no caption
  // to look up.
  const QRect rect = dlu(control.x, control.y, control.cx, control.cy);
  const QString caption =
      control.caption == 0 ? QString() : m_module.caption({kMainWindowLayout.dialog, control.id});
  // Any kind not listed here, static text among them, becomes a plain label with its caption.
  switch (control.kind) {
    case ControlKind::GroupBox:
      addGroup(control.id, rect, caption);
      break;
    case ControlKind::Edit:
      addTextBox(control.id, rect);
      break;
    case ControlKind::Icon:
      addIcon(control.id, rect, control.caption);
      break;
    case ControlKind::IconButton:
      addButton(control.id, rect, control.caption);
      break;
    default:
      addLabel(control.id, rect, caption);
      break;
  }
  // The tooltip and the red and hidden hints apply to a control of any kind. keepAtHand comes
  // after them, so the black it gives the counters overrides a red hint.
  QWidget* widget = this->control(control.id);
  if (control.text != 0) widget->setToolTip(m_module.text(control.text));
  if (control.hints & kHintRedText) setTextColour(widget, kWarningText);
  if (control.hints & kHintHidden) widget->hide();
  keepAtHand(control.id, widget);
}

// The maximum length bounds whatever text the box can hold at kTextBoxCapacity.
void ComposerGrid::addTextBox(int control, QRect rect) {
  m_textBox = new QLineEdit(this);
  m_textBox->setGeometry(rect);
  m_textBox->setMaxLength(static_cast<int>(kTextBoxCapacity));
  m_textBox->setFont(fixedFont(16, QFont::Medium));
  registerControl(m_textBox, control);
}

// The label is null for a widget that is no label. Slot positions count from 1, so position 1 is
// stored at index 0. Index 0 of the counters and previews is line A.
void ComposerGrid::keepAtHand(int control, QWidget* widget) {
  auto* label = qobject_cast<QLabel*>(widget);
  const auto slot = slotShownBy(control);
  if (slot) m_slots[lineIndex(slot->line)][static_cast<std::size_t>(slot->position - 1)] = label;
  switch (control) {
    case kCtlGridGroup:
      m_gridGroup = qobject_cast<QGroupBox*>(widget);
      break;
    case kCtlWarning:
      m_warning = label;
      m_warning->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      break;
    case kCtlTrash:
      m_trash = label;
      break;
    case kCtlRemainingA:
    case kCtlRemainingB:
      label->setText(QString::number(kLineCapacity));
      setTextColour(label, Qt::black);
      m_remaining[control == kCtlRemainingA ? 0 : 1] = label;
      break;
    case kCtlPreviewA:
    case kCtlPreviewB:
      showAsPreview(label);
      m_previews[control == kCtlPreviewA ? 0 : 1] = label;
      break;
    case kCtlExternalTransferCaption:
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      break;
    default:
      break;
  }
}

QLabel* ComposerGrid::addIcon(int control, QRect rect, int icon) {
  QLabel* label = addLabel(control, rect, QString());
  label->setAlignment(Qt::AlignCenter);
  label->setPixmap(m_module.pixmap(icon, kIconPixels));
  return label;
}

QLabel* ComposerGrid::addLabel(int control, QRect rect, const QString& text) {
  auto* label = new QLabel(text, this);
  label->setGeometry(rect);
  registerControl(label, control);
  return label;
}

QGroupBox* ComposerGrid::addGroup(int control, QRect rect, const QString& title) {
  auto* group = new QGroupBox(title, this);
  group->setGeometry(rect);
  registerControl(group, control);
  return group;
}

QPushButton* ComposerGrid::addButton(int control, QRect rect, int icon) {
  auto* button = new QPushButton(this);
  button->setGeometry(rect);
  // The icon is 10 pixels smaller than the button's shorter side; a 40 by 32 button gets a 22
  // pixel icon. Without autoDefault off, Enter could press a button.
  const int side = std::min(rect.width(), rect.height()) - 10;
  button->setIconSize(QSize(side, side));
  button->setIcon(m_module.icon(icon, side));
  button->setAutoDefault(false);
  registerControl(button, control);
  return button;
}

// The two maps are kept in step. A repeated id replaces the earlier widget in m_widgets, while
// both widgets stay in m_controls.
void ComposerGrid::registerControl(QWidget* widget, int control) {
  m_controls[widget] = control;
  m_widgets[control] = widget;
}

// 0 stands for a widget that was never registered.
int ComposerGrid::controlOf(const QWidget* widget) const {
  const auto found = m_controls.find(widget);
  return found == m_controls.end() ? 0 : found->second;
}

QWidget* ComposerGrid::control(int control) const {
  const auto found = m_widgets.find(control);
  return found == m_widgets.end() ? nullptr : found->second;
}

QPushButton* ComposerGrid::button(int control) const {
  return qobject_cast<QPushButton*>(this->control(control));
}

// The pixmap is set only when its cache key differs from the one shown, so showing the same icon
// again leaves the label as it is.
void ComposerGrid::showSlotIcon(SlotRef slot, int icon) {
  QLabel* label = m_slots[lineIndex(slot.line)][static_cast<std::size_t>(slot.position - 1)];
  const QPixmap pixmap = m_module.pixmap(icon, kIconPixels);
  if (label->pixmap().cacheKey() != pixmap.cacheKey()) label->setPixmap(pixmap);
}

void ComposerGrid::showTrashIcon(int icon) {
  const QPixmap pixmap = m_module.pixmap(icon, kIconPixels);
  if (m_trash->pixmap().cacheKey() != pixmap.cacheKey()) m_trash->setPixmap(pixmap);
}

// The text is stored even when the warning is hidden.
void ComposerGrid::showWarning(bool visible, const QString& text) {
  m_warning->setText(text);
  m_warning->setVisible(visible);
}

// For each line the counter and the preview are set before nameLine, because the accessible names
// are built from the texts just shown.
void ComposerGrid::showLines(const LinesShown& lines) {
  for (Line line : kLines) {
    const std::size_t index = lineIndex(line);
    m_remaining[index]->setText(QString::number(lines.remaining[index]));
    // The label has no buddy, so it takes no mnemonic: a "&" shows as printed.
    m_previews[index]->setText(fromCp1252(lines.rendered[index]));
    nameLine(line);
  }
}

void ComposerGrid::showCaption(const QString& caption) {
  m_gridGroup->setTitle(caption);
}

// Each button's icon matches its enabled state and is fetched at the button's current icon width.
void ComposerGrid::showNavigation(NavigationState state) {
  QPushButton* previous = button(kCtlPrevious);
  previous->setEnabled(state.previous);
  previous->setIcon(m_module.icon(state.previous ? kIconPreviousEnabled : kIconPreviousDisabled,
                                  previous->iconSize().width()));
  QPushButton* next = button(kCtlNext);
  next->setEnabled(state.next);
  next->setIcon(
      m_module.icon(state.next ? kIconNextEnabled : kIconNextDisabled, next->iconSize().width()));
}

// raise puts the outline above every sibling each time it shows, so no control covers it.
void ComposerGrid::showOutline(QRect rect) {
  m_outline->setGeometry(rect);
  m_outline->show();
  m_outline->raise();
}

void ComposerGrid::hideOutline() {
  m_outline->hide();
}

}  // namespace k36::ui
