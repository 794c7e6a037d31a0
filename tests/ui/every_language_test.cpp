// The main window and every dialog built with each language module: every
// control shows its whole text, and no two controls of one window answer the
// same Alt letter.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <map>
#include <memory>
#include <vector>

#include "device_dialog_fixture.h"
#include "language/language_choice.h"
#include "shared/string_ids.h"
#include "ui/about_dialog.h"
#include "ui/text_dialog.h"
#include "ui/text_fit.h"

namespace k36::test {
namespace {

// The letter after a single "&" ("&&" is a literal ampersand), lower case;
// nothing when the text has no shortcut.
std::optional<QChar> shortcutLetter(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
    ++i;
  }
  return std::nullopt;
}

// The texts that carry a shortcut in one window: its buttons, group boxes,
// labels that lead to a control, and the entries of its menu bar or, for a
// drop-down menu, its own entries.
QStringList shortcutTexts(const QWidget& window) {
  QStringList texts;
  const auto addActions = [&texts](const QWidget& owner) {
    for (const QAction* action : owner.actions()) texts.append(action->text());
  };
  if (qobject_cast<const QMenu*>(&window)) addActions(window);
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (widget->window() != &window) continue;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
      texts.append(button->text());
    else if (const auto* box = qobject_cast<const QGroupBox*>(widget))
      texts.append(box->title());
    else if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
      texts.append(label->text());
    else if (qobject_cast<const QMenuBar*>(widget))
      addActions(*widget);
  }
  return texts;
}

// Why a label's or button's text does not fit, or nothing when it does.
std::optional<std::string> clipping(const QWidget& control) {
  QString text;
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) text = button->text();
  const auto* label = qobject_cast<const QLabel*>(&control);
  if (label) text = label->text();
  if (text.isEmpty() || control.isHidden()) return std::nullopt;
  const QFontMetrics metrics = control.fontMetrics();
  const int room = ui::roomForText(control);
  if (label && label->wordWrap()) {
    const int needed = label->heightForWidth(label->width());
    if (needed <= label->height() &&
        metrics.horizontalAdvance(text.section(QLatin1Char(' '), 0, 0)) <= room)
      return std::nullopt;
    return "\"" + text.toStdString() + "\" needs " + std::to_string(needed) +
           " px of height, has " + std::to_string(label->height());
  }
  const int needed = metrics.boundingRect(QRect(), Qt::TextShowMnemonic, text).width();
  if (needed <= room) return std::nullopt;
  return "\"" + text.toStdString() + "\" needs " + std::to_string(needed) + " px, has " +
         std::to_string(room);
}

class EveryLanguageTest : public DeviceDialogFixture {
 protected:
  static std::optional<LanguageModule> moduleOf(const ModuleLanguage& language) {
    return LanguageModule::loadPreferred({moduleFolder()}, {language});
  }

  // The window built with the module, the dialogs it holds and those it
  // builds when asked, and the drop-down menus.
  std::vector<const QWidget*> windowsOf(const LanguageModule& language) {
    m_about.reset();  // the dialogs before the window that holds them
    m_text.reset();
    m_main = std::make_unique<ui::CMyK36VodexDlg>(language, places(), m_prompter);
    m_text = std::make_unique<ui::CTextDlg>(language, m_main.get());
    m_about = std::make_unique<ui::CAboutDlg>(language, m_settings, m_roots, m_main.get());
    std::vector<const QWidget*> windows{m_main.get()};
    for (const QDialog* dialog : m_main->findChildren<QDialog*>()) windows.push_back(dialog);
    for (const QMenu* menu : m_main->findChildren<QMenu*>()) windows.push_back(menu);
    return windows;
  }

  // Declared so that the dialogs go before the window that holds them.
  std::unique_ptr<ui::CMyK36VodexDlg> m_main;
  std::unique_ptr<ui::CTextDlg> m_text;
  std::unique_ptr<ui::CAboutDlg> m_about;
};

TEST_F(EveryLanguageTest, EveryTextFitsItsControl) {
  for (const ModuleLanguage& language : kModuleLanguages) {
    const std::optional<LanguageModule> loaded = moduleOf(language);
    ASSERT_TRUE(loaded) << language.name;
    for (const QWidget* window : windowsOf(*loaded)) {
      for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() != window) continue;
        const std::optional<std::string> clipped = clipping(*control);
        EXPECT_FALSE(clipped) << language.name << ", " << window->metaObject()->className() << ": "
                              << clipped.value_or("");
      }
    }
  }
}

TEST_F(EveryLanguageTest, EachShortcutLetterLeadsToOneControlPerWindow) {
  for (const ModuleLanguage& language : kModuleLanguages) {
    const std::optional<LanguageModule> loaded = moduleOf(language);
    ASSERT_TRUE(loaded) << language.name;
    for (const QWidget* window : windowsOf(*loaded)) {
      std::map<QChar, QString> taken;
      for (const QString& text : shortcutTexts(*window)) {
        const std::optional<QChar> letter = shortcutLetter(text);
        if (!letter) continue;
        const auto [first, fresh] = taken.emplace(*letter, text);
        EXPECT_TRUE(fresh) << language.name << ", " << window->metaObject()->className() << ": \""
                           << first->second.toStdString() << "\" and \"" << text.toStdString()
                           << "\"";
      }
    }
  }
}

// The keyboard's controls are announced in the module's own language; every
// slot says that it is empty in an empty imprint.
TEST_F(EveryLanguageTest, EveryControlTheKeyboardReachesIsNamedInItsLanguage) {
  for (const ModuleLanguage& language : kModuleLanguages) {
    const std::optional<LanguageModule> loaded = moduleOf(language);
    ASSERT_TRUE(loaded) << language.name;
    m_about.reset();  // the window that ran before lets go of the single-instance guard
    m_text.reset();
    m_main.reset();
    windowsOf(*loaded);
    ASSERT_TRUE(m_main->openWindow()) << language.name;
    const QString empty = loaded->text(kStrSlotEmpty);
    int emptySlots = 0;
    for (const QWidget* control : m_main->findChildren<QWidget*>()) {
      if (control->window() != m_main.get() || control->focusPolicy() == Qt::NoFocus) continue;
      EXPECT_FALSE(control->accessibleName().isEmpty())
          << language.name << ": " << control->metaObject()->className();
      if (control->accessibleName().endsWith(empty)) ++emptySlots;
    }
    EXPECT_EQ(emptySlots, 2 * kPositionsPerLine) << language.name;
  }
}

}  // namespace
}  // namespace k36::test
