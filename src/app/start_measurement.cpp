// Reporting the main window's first paint to the start-up benchmark.
#include "app/start_measurement.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "ui/main_window.h"

namespace k36 {

std::unique_ptr<StartMeasurement> StartMeasurement::fromEnvironment() {
  bool isNumber = false;
  const int fd = qEnvironmentVariableIntValue(kVariable, &isNumber);
  // A variable that is missing, not a number or negative means no benchmark is watching, so
  // nullptr is returned; a descriptor that cannot be opened also gives nullptr.
  if (!isNumber || fd < 0) return nullptr;
  auto measurement = std::make_unique<StartMeasurement>();
  if (!measurement->m_out.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                               QFileDevice::AutoCloseHandle))
    return nullptr;
  // The filter sits on the application, so it sees the events of every object until it is removed.
  qApp->installEventFilter(measurement.get());
  return measurement;
}

bool StartMeasurement::eventFilter(QObject* watched, QEvent* event) {
  auto* window = qobject_cast<ui::CMyK36VodexDlg*>(watched);
  // Paints of other widgets, such as the splash, pass through because the cast gives null for
  // them.
  if (event->type() != QEvent::Paint || !window) return false;
  // The filter is removed before writing, so only the main window's first paint is reported.
  qApp->removeEventFilter(this);
  const QByteArray line = "first-paint " + QByteArray::number(window->width()) + "x" +
                          QByteArray::number(window->height()) + "\nlanguage " +
                          window->module().languageName().toLatin1() + "\n";
  m_out.write(line);
  m_out.close();
  // After this paint, as a user's Exit would: settings stored, lock released.
  QTimer::singleShot(0, window, &QDialog::reject);
  // Returning false lets the paint itself go ahead.
  return false;
}

}  // namespace k36
