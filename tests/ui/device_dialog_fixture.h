// What the device dialog tests share: the simulated stamp on a pseudo-
// terminal, a port tree of their own (no real port is ever probed), actions
// run when a dialog shows, and a stand-in for the browser that help opens.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "cli.h"
#include "device/image_telegram.h"
#include "k36-sim/simulator_thread.h"
#include "shared/control_ids.h"
#include "shared/resource_ids.h"
#include "support/fake_sysfs.h"
#include "support/memory_settings.h"
#include "ui/failure_display.h"
#include "window_fixture.h"

namespace k36::test {

// How long a test waits for a dialog to reach a state. Only a safety net for
// a broken run: every wait ends on the state itself.
inline constexpr int kStateLimitMs = 20000;

// The control with the number the dialog templates give it, among the
// dialog's own controls (its port dialog has numbered controls too).
template <class Widget>
Widget* control(const QWidget& dialog, int number) {
  return dialog.findChild<Widget*>(QString::number(number), Qt::FindDirectChildrenOnly);
}

inline QString labelOf(const QWidget& dialog, int number) {
  const auto* label = control<QLabel>(dialog, number);
  return label ? label->text() : QStringLiteral("<no control %1>").arg(number);
}

// Runs action on the first Dialog that shows, once its modal loop runs; a
// dialog the action leaves open is cancelled, so a failing test never hangs.
template <class Dialog>
class WhenShown : public QObject {
 public:
  explicit WhenShown(std::function<void(Dialog&)> action) : m_action(std::move(action)) {
    qApp->installEventFilter(this);
  }

  bool shown() const { return m_shown; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<Dialog*>(watched);
    if (dialog && event->type() == QEvent::Show && !m_shown) {
      m_shown = true;
      QTimer::singleShot(0, dialog, [this, dialog] {
        m_action(*dialog);
        if (dialog->isVisible()) dialog->reject();
      });
    }
    return false;
  }

 private:
  std::function<void(Dialog&)> m_action;
  bool m_shown = false;
};

// Takes the place of the system browser for file URLs: the page names opened.
class HelpPages : public QObject {
  Q_OBJECT

 public:
  HelpPages() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
  ~HelpPages() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

  QStringList pages;

 public slots:
  void open(const QUrl& url) { pages.append(QFileInfo(url.toLocalFile()).fileName()); }
};

// The window's home and module, with the port folders pointed at an empty
// tree of the test's own and port settings in memory for the dialogs made
// without the window.
class DeviceDialogFixture : public WindowFixture {
 protected:
  DeviceDialogFixture() { m_portRoots = m_roots; }

  // A stamp that answers on its pseudo-terminal until the test ends.
  sim::SimulatorThread& startStamp(sim::SimOptions options = {}) {
    m_stamps.push_back(std::make_unique<sim::SimulatorThread>(std::move(options)));
    EXPECT_TRUE(m_stamps.back()->ready()) << m_stamps.back()->error();
    return *m_stamps.back();
  }

  // The port that last answered, in serial mode.
  void storePort(const std::string& port) {
    m_settings.values["FTDI USB"] = "0";
    m_settings.values["Com Port"] = port;
  }

  // Waits until the stamp has taken count telegrams; what it saw then.
  static sim::SimCounts telegramsTaken(const sim::SimulatorThread& stamp, int count) {
    const auto taken = [count](const sim::SimCounts& seen) {
      return seen.telegramsAccepted + seen.telegramsRefused >= count;
    };
    EXPECT_TRUE(stamp.report().waitFor(taken, std::chrono::milliseconds(kStateLimitMs)));
    return stamp.report().snapshot();
  }

  // What `k36 image` makes of an imprint file: the hexadecimal digits a
  // telegram carries of its image.
  std::string k36Image(const std::string& imprintFile) {
    const std::string image = m_home.file("k36-image.pcr");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(cli::run({"image", imprintFile, "-o", image}, out, err), cli::kExitOk) << err.str();
    return readFile(image).substr(0, kTelegramPayloadSize);
  }

  // The same digits of the image the stamp took.
  static std::string carriedText(const RawImage& image) {
    return hexImageText(image).substr(0, kTelegramPayloadSize);
  }

  // Whether an icon control shows the module's icon of that number.
  bool showsIcon(const QWidget& dialog, int icon) {
    const auto* label = control<QLabel>(dialog, kCtlDeviceIcon);
    return label &&
           label->pixmap().cacheKey() == module().pixmap(icon, ui::kDeviceIconPixels).cacheKey();
  }

  FakeSysfs m_ports{m_home.file("ports")};
  PortRoots m_roots{m_ports.sysfs, m_ports.dev};
  MemorySettings m_settings;
  std::vector<std::unique_ptr<sim::SimulatorThread>> m_stamps;
};

}  // namespace k36::test
