// The yardstick for the start-up benchmark: an empty Qt Widgets window of the
// given size, reporting its first paint as the program does and then closing.
#include <QApplication>
#include <QFile>
#include <QWidget>
#include <cstdlib>

namespace {

class BareWindow : public QWidget {
 public:
  explicit BareWindow(QFile& out) : m_out(out) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!m_out.isOpen()) return;
    m_out.write("first-paint " + QByteArray::number(width()) + "x" + QByteArray::number(height()) +
                "\n");
    m_out.close();
    QApplication::quit();
  }

 private:
  QFile& m_out;
};

}  // namespace

// bare_window <width> <height>; the descriptor comes as for the program.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 3) return 2;
  bool isNumber = false;
  const int fd = qEnvironmentVariableIntValue("K36_START_MEASUREMENT_FD", &isNumber);
  QFile out;
  if (!isNumber || !out.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered)) return 2;
  BareWindow window(out);
  window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
  window.show();
  return QApplication::exec();
}
