// Pictures of the four property dialogs with the German module, and of the
// numbering dialog with the French and Spanish ones, for the documentation.
// Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/default/tests/ui/k36_dialog_screenshots docs/screenshots
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <functional>

#include "language/language_choice.h"
#include "language/language_module.h"
#include "shared/string_ids.h"
#include "ui/clock_dialog.h"
#include "ui/date_dialog.h"
#include "ui/numbering_dialog.h"
#include "ui/text_dialog.h"

namespace k36::ui {
namespace {

// Opens the dialog the way the window does, lets prepare put it into the
// state to show, and saves what it looks like.
template <class Dialog>
bool shoot(Dialog& dialog, const QString& title, const QString& path,
           const std::function<void(Dialog&)>& prepare = {}) {
  bool saved = false;
  dialog.setTitle(title);
  // The shot is queued with a zero timer on the dialog, so it runs only once runModal has started
  // its event loop; the reject in the same callback ends that loop, so runModal returns and the
  // next dialog can be shot.
  QTimer::singleShot(0, &dialog, [&] {
    if (prepare) prepare(dialog);
    // The && skips the grab when the window never gets exposed, and saved stays false, so an
    // unshown dialog is reported as a missing picture.
    saved = QTest::qWaitForWindowExposed(&dialog) && dialog.grab().save(path);
    dialog.reject();
  });
  dialog.runModal();
  // The message is printed after runModal returns, for a failed wait as well as a failed write.
  if (!saved) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return saved;
}

// Clicks the button numbered 1125, then types "h1+h3" into the line edit numbered 1126, so the
// time picture shows the dialog with that entry.
void typeWrongTimeFormat(CClockDlg& dialog) {
  auto* ownFormat = dialog.findChild<QAbstractButton*>(QStringLiteral("1125"));
  ownFormat->click();
  QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("1126")), QStringLiteral("h1+h3"));
}

int run(const QString& folder) {
  const std::optional<LanguageModule> module =
      LanguageModule::loadFirst(QStringLiteral(K36_MODULE_DIR));
  if (!module || !QDir().mkpath(folder)) return 1;
  const QDir out(folder);
  CClockDlg time(*module);
  CDateDlg date(*module);
  CNumDlg numbering(*module);
  CTextDlg text(*module);
  // The single & evaluates every shoot even after one returns false, so each picture is still
  // attempted; && would stop at the first failure.
  const bool all =
      shoot<CClockDlg>(time, module->text(kStrTitleTime), out.filePath("time-dialog.png"),
                       typeWrongTimeFormat) &
      shoot(date, module->text(kStrTitleDate1), out.filePath("date-dialog.png")) &
      shoot(numbering, module->text(kStrTitleNumbering), out.filePath("numbering-dialog.png")) &
      shoot(text, module->text(kStrTitleText), out.filePath("text-dialog.png"));
  bool others = true;
  // Two further modules, picked by their place in kModuleLanguages, each give one more numbering
  // picture.
  for (const ModuleLanguage& language : {kModuleLanguages[2], kModuleLanguages[3]}) {
    const std::optional<LanguageModule> other =
        LanguageModule::loadPreferred({QStringLiteral(K36_MODULE_DIR)}, {language});
    // A module that cannot be loaded ends the run with 1 at once, and later modules are not shot.
    if (!other) return 1;
    CNumDlg otherNumbering(*other);
    const QString name = "numbering-dialog-" + other->languageCode() + ".png";
    // shoot comes first in the && so it always runs, whatever the earlier results.
    others = shoot(otherNumbering, other->text(kStrTitleNumbering), out.filePath(name)) && others;
  }
  return all && others ? 0 : 1;
}

}  // namespace
}  // namespace k36::ui

int main(int argc, char** argv) {
  // Exit code 2 marks wrong usage, apart from 1 for a missing module or picture.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  // The offscreen platform is set only when the caller set none, and before QApplication is built,
  // because the platform is chosen then.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return k36::ui::run(QString::fromLocal8Bit(argv[1]));
}
