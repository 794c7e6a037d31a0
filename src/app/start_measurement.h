// The hook the start-up benchmark uses: with K36_START_MEASUREMENT_FD naming an
// open file descriptor, the program starts without the splash, writes one line
// to that descriptor when the main window first paints, and closes the window.
#pragma once

#include <QFile>
#include <QObject>
#include <memory>

namespace k36 {

// Watches every paint event of the application until the main window's first.
// Written: "first-paint <width>x<height>\n", the window's size, then
// "language <name>\n", the language module the window speaks.
class StartMeasurement : public QObject {
 public:
  static constexpr const char* kVariable = "K36_START_MEASUREMENT_FD";

  // Nothing when the variable is unset or names no descriptor that can be written.
  static std::unique_ptr<StartMeasurement> fromEnvironment();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QFile m_out;
};

}  // namespace k36
