// Help pages through the desktop's URL handler.
#include "ui/help.h"

#include <QDesktopServices>
#include <QKeySequence>
#include <QShortcut>
#include <QUrl>
#include <QWidget>

namespace k36::ui {

void openHelp(const LanguageModule& module, int context) {
  // An empty URL opens nothing, so a module without help pages is simply ignored.
  const QUrl url = module.helpUrl(context);
  if (!url.isEmpty()) QDesktopServices::openUrl(url);
}

void addHelpKey(QWidget& window, const LanguageModule& module, int context) {
  // The window owns the shortcut. The lambda holds the module by reference, so the module must
  // outlive the window.
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &window);
  QObject::connect(key, &QShortcut::activated, &window,
                   [&module, context] { openHelp(module, context); });
}

}  // namespace k36::ui
