// The Qt widgets of a dialog made from its layout table.
#pragma once

#include <QDialog>
#include <QString>

#include "language/language_module.h"
#include "shared/layout.h"

namespace k36::ui {

// Gives the dialog the layout's font and size and makes one widget per
// control, in the table's order, each named by its control number and
// showing its caption; a default button is the dialog's default. Pictures
// and the texts the dialog fills in are left for the dialog.
void buildFromLayout(QDialog& dialog, const WindowLayout& layout, const LanguageModule& module);

// A control the layout made, by its number.
template <class Widget>
Widget* layoutControl(const QWidget& dialog, int control) {
  return dialog.findChild<Widget*>(QString::number(control), Qt::FindDirectChildrenOnly);
}

}  // namespace k36::ui
