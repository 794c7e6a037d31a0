// Pictures of the device dialogs with the German module, against the simulated
// stamp, for the documentation: the transfer dialog in progress and failed,
// the port dialog and the information box; the last two also with the French
// and Spanish modules, whose texts are the longest. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/default/tests/ui/k36_device_dialog_screenshots docs/screenshots
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <functional>

#include "k36-sim/simulator_thread.h"
#include "language/language_choice.h"
#include "language/language_module.h"
#include "shared/control_ids.h"
#include "support/imprint_files.h"
#include "support/memory_settings.h"
#include "support/temp_dir.h"
#include "ui/about_dialog.h"
#include "ui/qt_prompter.h"
#include "ui/settings_v24_dialog.h"
#include "ui/transfer_dialog.h"

namespace k36::ui {
namespace {

constexpr int kStateLimitMs = 20000;
constexpr int kPositionShown = 600;

bool save(QWidget& dialog, const QString& path) {
  const bool saved = QTest::qWaitForWindowExposed(&dialog) && dialog.grab().save(path);
  if (!saved) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return saved;
}

// A stamp on its pseudo-terminal, stored as the port that last answered.
struct Stamp {
  Stamp(sim::SimOptions options, test::MemorySettings& settings) : sim(std::move(options)) {
    settings.values["FTDI USB"] = "0";
    settings.values["Com Port"] = sim.slavePath();
  }
  sim::SimulatorThread sim;
};

class Shots {
 public:
  // Pictures of another language than German end in "-fr", "-es" ...
  Shots(const LanguageModule& module, const QString& folder)
      : m_module(module),
        m_out(folder),
        m_suffix(module.languageCode() == QStringLiteral("de") ? QString()
                                                               : "-" + module.languageCode()),
        m_prompter(nullptr, module) {
    test::writeFile(m_workingCopy, test::kExampleSetTwoImprints);
  }

  // The picture is taken while the writes block, halfway through.
  bool transferInProgress() {
    const Stamp stamp({}, m_settings);
    CTransfer dialog(m_module, m_prompter, m_settings, m_roots);
    bool saved = false;
    auto* bar = dialog.findChild<QProgressBar*>(QString::number(kCtlTransferProgress));
    QObject::connect(bar, &QProgressBar::valueChanged, [&](int position) {
      if (position == kPositionShown) saved = save(dialog, picture("transfer-progress"));
    });
    dialog.runModal(TransferSource::workingCopy(m_workingCopy));
    return saved;
  }

  bool transferFailed() {
    sim::SimOptions options;
    options.shortPreparation = true;
    const Stamp stamp(options, m_settings);
    CTransfer dialog(m_module, m_prompter, m_settings, m_roots);
    auto* failure = dialog.findChild<QLabel*>(QString::number(kCtlTransferFailure));
    return whenOpen(
        dialog, picture("transfer-failed"), [failure] { return !failure->text().isEmpty(); },
        [&] { return dialog.runModal(TransferSource::workingCopy(m_workingCopy)); });
  }

  bool portDialog() {
    CSettingsV24 dialog(m_module);
    dialog.setOfferedPorts({"/dev/ttyS0", "/dev/ttyUSB0"});
    dialog.setSelection("/dev/ttyUSB0");
    bool saved = false;
    QTimer::singleShot(0, &dialog, [&] {
      saved = save(dialog, picture("port-dialog"));
      dialog.reject();
    });
    dialog.runModal();
    return saved;
  }

  bool infoBox() {
    const Stamp stamp({}, m_settings);
    CAboutDlg dialog(m_module, m_settings, m_roots);
    return whenOpen(
        dialog, picture("info-box"), [] { return true; }, [&] { return dialog.runModal(); });
  }

 private:
  // Runs the dialog; once its loop runs and ready() holds, saves it and closes it.
  bool whenOpen(QDialog& dialog, const QString& path, const std::function<bool()>& ready,
                const std::function<int()>& run) {
    bool saved = false;
    QTimer::singleShot(0, &dialog, [&] {
      saved = QTest::qWaitFor(ready, kStateLimitMs) && save(dialog, path);
      dialog.reject();
    });
    run();
    return saved;
  }

  QString picture(const char* name) const {
    return m_out.filePath(QLatin1String(name) + m_suffix + QStringLiteral(".png"));
  }

  const LanguageModule& m_module;
  const QDir m_out;
  const QString m_suffix;
  QtPrompter m_prompter;
  test::TempDir m_dir;
  std::string m_workingCopy = m_dir.file("lines.pce");
  // No port of this machine is probed: the port folders are empty.
  PortRoots m_roots{m_dir.file("sys"), m_dir.file("dev")};
  test::MemorySettings m_settings;
};

int run(const QString& folder) {
  const std::optional<LanguageModule> module =
      LanguageModule::loadFirst(QStringLiteral(K36_MODULE_DIR));
  if (!module || !QDir().mkpath(folder)) return 1;
  Shots shots(*module, folder);
  bool all =
      shots.transferInProgress() & shots.transferFailed() & shots.portDialog() & shots.infoBox();
  for (const ModuleLanguage& language : {kModuleLanguages[2], kModuleLanguages[3]}) {
    const std::optional<LanguageModule> other =
        LanguageModule::loadPreferred({QStringLiteral(K36_MODULE_DIR)}, {language});
    if (!other) return 1;
    Shots otherShots(*other, folder);
    all = otherShots.portDialog() & otherShots.infoBox() & all;
  }
  return all ? 0 : 1;
}

}  // namespace
}  // namespace k36::ui

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return k36::ui::run(QString::fromLocal8Bit(argv[1]));
}
