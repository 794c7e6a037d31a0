// Building the client area at its layout, and showing the composer's state.
#include "ui/composer_grid.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "composer/text_box_rule.h"
#include "language/caption_ids.h"
#include "language/language_module.h"
#include "model/string_ids.h"
#include "shared/resource_ids.h"
#include "ui/dialog_units.h"
#include "ui/focus_outline.h"
#include "ui/qt_bytes.h"

namespace k36::ui {
namespace {

constexpr int kIconPixels = 30;
constexpr int kSlotSpacing = 22;
constexpr int kSlotSize = 20;
constexpr int kSlotLeft = 35;
constexpr std::array<int, 2> kSlotTop{104, 145};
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
  int pixels = cellHeight;
  font.setPixelSize(pixels);
  while (pixels > 1 && QFontMetrics(font).height() > cellHeight) font.setPixelSize(--pixels);
  return font;
}

void setTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

// The layout was drawn for a narrow dialog font; with a wider one a caption
// grows to show its whole text and the counter beside it moves along.
void fitCaption(QLabel* caption, QLabel* counter) {
  const int needed = caption->sizeHint().width();
  if (needed <= caption->width()) return;
  caption->resize(needed, caption->height());
  const int gap = caption->fontMetrics().averageCharWidth();
  counter->move(std::max(counter->x(), caption->x() + needed + gap), counter->y());
}

// A preview line is as wide as its layout says, or as 20 characters of its
// font when those need more room, so a full line is never cut off.
void fitPreview(QLabel* preview) {
  const int needed =
      preview->fontMetrics().horizontalAdvance(QString(kLineCapacity, QLatin1Char('M'))) +
      2 * preview->fontMetrics().averageCharWidth();
  if (needed > preview->width()) preview->resize(needed, preview->height());
}

}  // namespace

ComposerGrid::ComposerGrid(const LanguageModule& module, QWidget* parent)
    : QWidget(parent), m_module(module) {
  setFixedSize(dluSize(560, 310));
  buildPalette();
  buildGrid();
  buildPreview();
  buildButtons();
  nameControls();
  setUpKeyboard();
  m_outline = new FocusOutline(this);
}

void ComposerGrid::buildPalette() {
  addGroup(kCtlTextGroup, dlu(18, 5, 142, 54), m_module.caption(kCapMainTextGroup));
  addGroup(kCtlTimeGroup, dlu(174, 5, 83, 55), m_module.caption(kCapMainTimeGroup));
  addGroup(kCtlDateGroup, dlu(271, 5, 95, 55), m_module.caption(kCapMainDateGroup));
  addGroup(kCtlNumberingGroup, dlu(381, 5, 80, 55), m_module.caption(kCapMainNumberingGroup));
  m_textBox = new QLineEdit(this);
  m_textBox->setGeometry(dlu(35, 16, 110, 12));
  m_textBox->setMaxLength(static_cast<int>(kTextBoxCapacity));
  m_textBox->setFont(fixedFont(16, QFont::Medium));
  registerControl(m_textBox, kCtlTextBox);
  struct Source {
    int control;
    QRect rect;
    ElementKind kind;
    int tooltip;
  };
  const Source sources[] = {
      {kCtlTextSource, dlu(78, 35, 20, 20), ElementKind::Text, kStrText},
      {kCtlTimeSource, dlu(203, 30, 20, 20), ElementKind::Time, kStrTime},
      {kCtlDate1Source, dlu(288, 32, 20, 20), ElementKind::Date1, kStrDate1},
      {kCtlDate2Source, dlu(325, 32, 20, 20), ElementKind::Date2, kStrDate2},
      {kCtlNumberingSource, dlu(409, 30, 20, 20), ElementKind::Numbering, kStrNumbering},
  };
  for (const Source& source : sources)
    addIcon(source.control, source.rect, kindNumber(source.kind))
        ->setToolTip(m_module.text(source.tooltip));
}

void ComposerGrid::buildGrid() {
  m_gridGroup = addGroup(kCtlGridGroup, dlu(18, 76, 526, 135), QString());
  m_warning = addLabel(kCtlWarning, dlu(233, 85, 87, 15), QString());
  m_warning->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setTextColour(m_warning, kWarningText);
  m_warning->hide();
  addLabel(kCtlBlankGridLabel, dlu(350, 87, 59, 9), QString());
  addLabel(kCtlBlankTrashLabel, dlu(301, 182, 174, 20), QString());
  for (Line line : kLines) {
    const int first = line == Line::A ? kCtlFirstSlotA : kCtlFirstSlotB;
    for (int k = 0; k < kPositionsPerLine; ++k) {
      const QRect rect =
          dlu(kSlotLeft + kSlotSpacing * k, kSlotTop[lineIndex(line)], kSlotSize, kSlotSize);
      m_slots[lineIndex(line)][k] = addIcon(first + k, rect, kindNumber(ElementKind::Empty));
    }
  }
  QLabel* captionA = addLabel(kCtlRemainingCaptionA, dlu(35, 130, 85, 8),
                              m_module.caption(kCapMainRemainingLineA));
  QLabel* captionB = addLabel(kCtlRemainingCaptionB, dlu(35, 175, 90, 8),
                              m_module.caption(kCapMainRemainingLineB));
  m_remaining[0] = addLabel(kCtlRemainingA, dlu(130, 130, 27, 8), QString::number(kLineCapacity));
  m_remaining[1] = addLabel(kCtlRemainingB, dlu(130, 175, 22, 8), QString::number(kLineCapacity));
  fitCaption(captionA, m_remaining[0]);
  fitCaption(captionB, m_remaining[1]);
  for (QLabel* counter : m_remaining) setTextColour(counter, Qt::black);
  m_trash = addIcon(kCtlTrash, dlu(241, 180, 20, 20), kIconTrashClosed);
  m_trash->setToolTip(m_module.text(kStrTooltipTrash));
}

void ComposerGrid::buildPreview() {
  addGroup(kCtlPreviewGroup, dlu(18, 220, 323, 83), m_module.caption(kCapMainPreviewGroup));
  const QFont font = fixedFont(26, QFont::Black);
  const QRect rects[] = {dlu(32, 241, 175, 25), dlu(32, 263, 175, 25)};
  for (std::size_t line = 0; line < m_previews.size(); ++line) {
    QLabel* preview = addLabel(line == 0 ? kCtlPreviewA : kCtlPreviewB, rects[line], QString());
    preview->setFont(font);
    preview->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    preview->setAutoFillBackground(true);
    QPalette palette = preview->palette();
    palette.setColor(QPalette::Window, kPreviewBackground);
    palette.setColor(QPalette::WindowText, Qt::black);
    preview->setPalette(palette);
    preview->setToolTip(m_module.text(kStrTooltipPreview));
    fitPreview(preview);
    m_previews[line] = preview;
  }
}

void ComposerGrid::buildButtons() {
  addButton(kCtlTransfer, dlu(254, 250, 50, 40), kIconTransfer, kStrTooltipTransfer);
  QLabel* external = addLabel(kCtlExternalTransferCaption, dlu(466, 6, 85, 19),
                              m_module.caption(kCapMainExternalTransfer));
  external->setWordWrap(true);
  external->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  addButton(kCtlExternalTransfer, dlu(485, 30, 50, 30), kIconExternalTransfer, kStrTooltipExternal);
  addButton(kCtlPrevious, dlu(485, 95, 50, 26), kIconPreviousDisabled, kStrTooltipPrevious);
  addButton(kCtlNext, dlu(485, 152, 50, 26), kIconNextDisabled, kStrTooltipNext);
  addButton(kCtlExit, dlu(485, 250, 50, 40), kIconExit, kStrTooltipExit);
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

QPushButton* ComposerGrid::addButton(int control, QRect rect, int icon, int tooltip) {
  auto* button = new QPushButton(this);
  button->setGeometry(rect);
  const int side = std::min(rect.width(), rect.height()) - 10;
  button->setIconSize(QSize(side, side));
  button->setIcon(m_module.icon(icon, side));
  button->setToolTip(m_module.text(tooltip));
  button->setAutoDefault(false);
  registerControl(button, control);
  return button;
}

void ComposerGrid::registerControl(QWidget* widget, int control) {
  m_controls[widget] = control;
  m_widgets[control] = widget;
}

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

void ComposerGrid::showSlotIcon(SlotRef slot, int icon) {
  QLabel* label = m_slots[lineIndex(slot.line)][static_cast<std::size_t>(slot.position - 1)];
  const QPixmap pixmap = m_module.pixmap(icon, kIconPixels);
  if (label->pixmap().cacheKey() != pixmap.cacheKey()) label->setPixmap(pixmap);
}

void ComposerGrid::showTrashIcon(int icon) {
  const QPixmap pixmap = m_module.pixmap(icon, kIconPixels);
  if (m_trash->pixmap().cacheKey() != pixmap.cacheKey()) m_trash->setPixmap(pixmap);
}

void ComposerGrid::showWarning(bool visible, const QString& text) {
  m_warning->setText(text);
  m_warning->setVisible(visible);
}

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

void ComposerGrid::showOutline(QRect rect) {
  m_outline->setGeometry(rect);
  m_outline->show();
  m_outline->raise();
}

void ComposerGrid::hideOutline() {
  m_outline->hide();
}

}  // namespace k36::ui
