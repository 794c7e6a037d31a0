// The keyboard over the client area: the focus order, the focus mark, the
// places of focused controls and the names assistive technologies announce.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "composer/control_names.h"
#include "composer/palette_sources.h"
#include "language/language_module.h"
#include "shared/caption_ids.h"
#include "shared/string_ids.h"
#include "ui/composer_grid.h"
#include "ui/focus_mark.h"
#include "ui/qt_bytes.h"

namespace k36::ui {
namespace {

constexpr int kButtons[] = {kCtlTransfer, kCtlExternalTransfer, kCtlPrevious, kCtlNext, kCtlExit};

}  // namespace

// Tab goes through the controls as they are read: the text box, the palette
// from the left, line A and line B from their first position, then the
// buttons. The mouse still takes no focus from the slots and the palette, so
// a click there leaves the caret where it was.
void ComposerGrid::setUpKeyboard() {
  std::vector<QWidget*> order{m_textBox};
  for (const PaletteSource& source : kPaletteSources) order.push_back(control(source.control));
  for (const auto& line : m_slots) order.insert(order.end(), line.begin(), line.end());
  for (int button : kButtons) order.push_back(control(button));
  for (QWidget* widget : order)
    if (widget->focusPolicy() == Qt::NoFocus) widget->setFocusPolicy(Qt::TabFocus);
  // The text box stays first, so it has the focus when the window opens.
  for (std::size_t k = 1; k < order.size(); ++k) setTabOrder(order[k - 1], order[k]);
  m_focusMark = new FocusMark(this);
  m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    m_focusMark->mark(isKeyControl(now) ? now : nullptr);
  });
}

// The children are deleted after this body, the focus mark among them; the
// text box, giving up the focus as it goes, would report to a grid that is
// no longer whole.
ComposerGrid::~ComposerGrid() {
  disconnect(m_focusWatch);
}

bool ComposerGrid::isKeyControl(const QObject* widget) const {
  const auto* asWidget = qobject_cast<const QWidget*>(widget);
  if (asWidget == nullptr || asWidget->parentWidget() != this) return false;
  for (const PaletteSource& source : kPaletteSources)
    if (control(source.control) == asWidget) return true;
  return slotUnder(placeAt(asWidget->geometry().center())).has_value();
}

PointerPlace ComposerGrid::keyPlace(const QObject* focused) const {
  if (!isKeyControl(focused)) return PointerPlace{Target::Other, std::nullopt, 0, false};
  return placeAt(static_cast<const QWidget*>(focused)->geometry().center());
}

// The text box is where a carried text goes back to.
QWidget* ComposerGrid::keyControl(const PointerPlace& place) const {
  if (place.target == Target::TextBox) return m_textBox;
  if (const auto slot = slotUnder(place))
    return m_slots[lineIndex(slot->line)][static_cast<std::size_t>(slot->position - 1)];
  if (const auto source = sourceAt(place.target)) return control(source->control);
  return nullptr;
}

void ComposerGrid::nameControls() {
  const QString keys = m_module.text(kStrComposeKeys);
  for (const PaletteSource& source : kPaletteSources) {
    QWidget* widget = control(source.control);
    widget->setAccessibleName(widget->toolTip());
    widget->setAccessibleDescription(keys);
  }
  for (const auto& line : m_slots)
    for (QLabel* slot : line) slot->setAccessibleDescription(keys);
  for (int button : kButtons) control(button)->setAccessibleName(control(button)->toolTip());
  m_trash->setAccessibleName(m_trash->toolTip());
  m_textBox->setAccessibleName(m_module.caption(kCapMainTextGroup));
}

void ComposerGrid::nameSlot(SlotRef slot, const QString& name) {
  m_slots[lineIndex(slot.line)][static_cast<std::size_t>(slot.position - 1)]->setAccessibleName(
      name);
}

// A counter and a preview line are read with what they stand for.
void ComposerGrid::nameLine(Line line) {
  const std::size_t index = lineIndex(line);
  const QWidget* caption = control(line == Line::A ? kCtlRemainingCaptionA : kCtlRemainingCaptionB);
  const QString separator = QStringLiteral(": ");
  m_remaining[index]->setAccessibleName(qobject_cast<const QLabel*>(caption)->text() + separator +
                                        m_remaining[index]->text());
  m_previews[index]->setAccessibleName(fromCp1252(previewName(m_module.strings(), line)) +
                                       separator + m_previews[index]->text());
}

}  // namespace k36::ui
