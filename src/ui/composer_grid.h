// The main window's client area: the palette, the 2 x 20 slot grid, the
// trash, the counters, the preview lines and the buttons, placed at their
// dialog-unit positions. It shows what it is told, reports the mouse, and
// lets the keyboard focus its palette and slots, with a mark that shows which.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <map>

#include "composer/composer_update.h"
#include "composer/pointer_place.h"
#include "model/imprint_set.h"
#include "shared/control_ids.h"
#include "shared/layout.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace k36 {
class LanguageModule;
}

namespace k36::ui {

class FocusMark;
class FocusOutline;

// Every child is made from the main window's layout table, in its order:
// children made later lie on top, so a slot or the trash wins over the group
// box around it.
class ComposerGrid : public QWidget {
  Q_OBJECT

 public:
  ComposerGrid(const LanguageModule& module, QWidget* parent);
  ~ComposerGrid() override;

  // What lies under a point of this widget, by the layout's hit test: the
  // control, the line zone and whether the point is in the trash zone.
  PointerPlace placeAt(QPoint point) const;
  bool inTrashZone(QPoint point) const;
  // The rectangle of the control under the point, empty when there is none.
  QRect controlRectAt(QPoint point) const;

  // The place a focused control stands for, as the pointer would report it
  // over the control's middle; Other for a control that is no palette source
  // and no slot. And back: the source or slot for a place.
  PointerPlace keyPlace(const QObject* focused) const;
  QWidget* keyControl(const PointerPlace& place) const;

  QLineEdit* textBox() const { return m_textBox; }
  QPushButton* button(int control) const;
  QWidget* control(int control) const;

  void showSlotIcon(SlotRef slot, int icon);
  void nameSlot(SlotRef slot, const QString& name);
  void showTrashIcon(int icon);
  void showWarning(bool visible, const QString& text);
  // The counters and the preview lines after a rebuild.
  void showLines(const LinesShown& lines);
  void showCaption(const QString& caption);
  void showNavigation(NavigationState state);
  void showOutline(QRect rect);
  void hideOutline();

 signals:
  void leftPressed(QPoint point);
  void pointerMoved(QPoint point);
  void leftReleased(QPoint point);
  void rightPressed(QPoint point, QPoint globalPoint);
  void doubleClicked(QPoint point);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void addControl(const LayoutControl& control);
  void keepAtHand(int control, QWidget* widget);
  void addTextBox(int control, QRect rect);
  QLabel* addIcon(int control, QRect rect, int icon);
  QLabel* addLabel(int control, QRect rect, const QString& text);
  QGroupBox* addGroup(int control, QRect rect, const QString& title);
  QPushButton* addButton(int control, QRect rect, int icon);
  void registerControl(QWidget* widget, int control);
  int controlOf(const QWidget* widget) const;
  // composer_grid_keys.cpp
  void setUpKeyboard();
  bool isKeyControl(const QObject* widget) const;
  void nameControls();
  void nameLine(Line line);

  const LanguageModule& m_module;
  std::map<const QWidget*, int> m_controls;
  std::map<int, QWidget*> m_widgets;
  std::array<std::array<QLabel*, kPositionsPerLine>, 2> m_slots{};
  QLineEdit* m_textBox = nullptr;
  QGroupBox* m_gridGroup = nullptr;
  QLabel* m_warning = nullptr;
  QLabel* m_trash = nullptr;
  std::array<QLabel*, 2> m_remaining{};
  std::array<QLabel*, 2> m_previews{};
  FocusOutline* m_outline = nullptr;
  FocusMark* m_focusMark = nullptr;
  QMetaObject::Connection m_focusWatch;
};

}  // namespace k36::ui
