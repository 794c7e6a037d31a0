// What the dialog tests share: the language modules as built, the controls of
// a dialog by number, and actions run while a modal dialog is open.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QRadioButton>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "language/language_module.h"
#include "support/temp_dir.h"

namespace k36::test {

inline std::optional<LanguageModule> germanModule() {
  return LanguageModule::loadFirst(QStringLiteral(K36_MODULE_DIR));
}

// Loads one module by putting only its file in a folder of its own.
inline std::optional<LanguageModule> moduleFrom(const char* fileName, const TempDir& dir) {
  std::filesystem::copy_file(std::filesystem::path(K36_MODULE_DIR) / fileName, dir.file(fileName));
  return LanguageModule::loadFirst(QString::fromStdString(dir.path()));
}

// The control with the number the dialog templates give it.
template <class Widget>
Widget* control(const QWidget& dialog, int number) {
  return dialog.findChild<Widget*>(QString::number(number));
}

// Clicks a button where a user would: a radio button on its round indicator,
// since only its indicator and caption take clicks, any other in the middle.
inline void clickControl(const QWidget& dialog, int number) {
  auto* button = dialog.findChild<QAbstractButton*>(QString::number(number));
  QVERIFY2(button, qPrintable(QString::number(number)));
  QPoint where = button->rect().center();
  if (qobject_cast<QRadioButton*>(button)) {
    QStyleOptionButton option;
    option.initFrom(button);
    where =
        button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button).center();
  }
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, where);
}

// Types text key by key, as a keyboard holding every character would: one
// key per character, even one beyond 16 bits.
inline void typeText(QWidget* widget, const QString& text) {
  for (const uint codePoint : text.toUcs4()) {
    if (codePoint < 0x80) {
      QTest::keyClick(widget, static_cast<char>(codePoint));
    } else {
      const char32_t character = codePoint;
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&character, 1),
                          Qt::NoModifier);
    }
  }
}

// A test class that has the German module for all its cases.
class GermanModuleTest : public QObject {
  Q_OBJECT

 protected:
  const LanguageModule& module() const { return *m_module; }

 private slots:
  void initTestCase() {
    m_module = germanModule();
    QVERIFY(m_module);
  }
  void cleanupTestCase() { m_module.reset(); }

 private:
  std::optional<LanguageModule> m_module;
};

// Runs action once the modal loop of the dialog has started. A dialog the
// action leaves open (a failed check returns early) is cancelled, so a
// failing test never hangs.
inline void whenOpen(QDialog& dialog, std::function<void()> action) {
  QTimer::singleShot(0, &dialog, [&dialog, action = std::move(action)] {
    action();
    if (dialog.isVisible()) dialog.reject();
  });
}

}  // namespace k36::test
