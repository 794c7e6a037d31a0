// Starting the program as main() does: the language module it finds, and the
// end when there is none.
#include "app/application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMessageBox>
#include <QTimer>

#include "language/language_choice.h"
#include "shared/caption_ids.h"
#include "shared/string_ids.h"
#include "window_fixture.h"

namespace k36::test {
namespace {

// A module file to install and the language name it must report.
struct Language {
  const char* file;
  const char* name;
};

// gtest prints a parameter through PrintTo, so failures name the module file.
void PrintTo(const Language& language, std::ostream* out) {
  *out << language.file;
}

class ApplicationTest : public WindowFixture, public ::testing::WithParamInterface<Language> {
 protected:
  // The fixture's application instance must be a CMyK36VodexApp; the cast is unchecked.
  CMyK36VodexApp& app() { return *static_cast<CMyK36VodexApp*>(QApplication::instance()); }

  // Runs the program on a folder; once its first modal window is up, notes
  // its title and the texts of its group boxes, then closes it.
  int runAndClose(const QString& folder, QString& title, QStringList& groups) {
    // Posted before run starts, the zero timer fires from within the event loop that run enters;
    // by then it expects a modal window to be up.
    QTimer::singleShot(0, [&] {
      QWidget* shown = QApplication::activeModalWidget();
      ASSERT_NE(shown, nullptr);
      title = shown->windowTitle();
      // A message box's text is added to the title, so a failure box differs from the window's
      // title.
      if (auto* box = qobject_cast<QMessageBox*>(shown)) title += box->text();
      for (const QGroupBox* group : shown->findChildren<QGroupBox*>()) groups << group->title();
      // Closing the window lets run return its status.
      shown->close();
    });
    return app().run(folder, false);
  }
};

TEST_P(ApplicationTest, OneModuleAloneStartsTheWindowInItsLanguage) {
  const QString folder = QString::fromStdString(m_home.file("program"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString file = QString::fromLatin1(GetParam().file);
  // Only this module is copied into an otherwise new folder, so loadFirst can find no other.
  ASSERT_TRUE(
      QFile::copy(moduleFolder() + QLatin1Char('/') + file, folder + QLatin1Char('/') + file));
  const std::optional<LanguageModule> only = LanguageModule::loadFirst(folder);
  ASSERT_TRUE(only);
  EXPECT_EQ(only->languageName(), QString::fromLatin1(GetParam().name));

  QString title;
  QStringList groups;
  EXPECT_EQ(runAndClose(folder, title, groups), 0);
  EXPECT_EQ(title, only->caption(kCapMainTitle));
  // The imprint caption's %d becomes 26, giving the title of imprint 26's group.
  EXPECT_TRUE(groups.contains(
      only->text(kStrImprintCaption).replace(QStringLiteral("%d"), QStringLiteral("26"))))
      << groups.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(groups.contains(only->caption(kCapMainPreviewGroup)));
  // The window ran through its closing steps.
  EXPECT_NE(readFile(settingsPath()).find("Line=1\n"), std::string::npos);
}

// The last argument names each instance by its language, so runs read as .../German and so on.
INSTANTIATE_TEST_SUITE_P(Modules, ApplicationTest,
                         ::testing::Values(Language{"Deutsch.rcc", "German"},
                                           Language{"Englisch.rcc", "English"},
                                           Language{"Franzoesisch.rcc", "French"},
                                           Language{"Spanisch.rcc", "Spanish"}),
                         [](const auto& language) { return std::string(language.param.name); });

using ApplicationStartTest = WindowFixture;

TEST_F(ApplicationStartTest, NoModuleIsReportedAndEndsTheProgram) {
  QString shown;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = box->text();
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    box->close();
  });
  auto& app = *static_cast<CMyK36VodexApp*>(QApplication::instance());
  // A home folder without any module: run returns 1 after showing the message without an icon, and
  // makes no working copy.
  EXPECT_EQ(app.run(QString::fromStdString(m_home.path()), false), 1);
  EXPECT_EQ(shown, QStringLiteral("Language-DLL '*.dll' not found"));
  EXPECT_FALSE(std::filesystem::exists(workingCopyPath()));
}

// Installed, the modules sit in ../share/k36-vodex-easy beside bin/; in a build
// folder, beside the program. Either way the user's language wins.
TEST_F(ApplicationStartTest, FindsTheUsersModuleBesideItselfOrInTheInstalledShareFolder) {
  const QString bin = QString::fromStdString(m_home.file("usr/bin"));
  const QString share = QString::fromStdString(m_home.file("usr/share/k36-vodex-easy"));
  ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(share));
  for (const char* file : {"Deutsch.rcc", "Franzoesisch.rcc"}) {
    const QString name = QString::fromLatin1(file);
    ASSERT_TRUE(QFile::copy(moduleFolder() + QLatin1Char('/') + name, share + '/' + name));
  }
  // Only the share folder holds modules here, German and French.
  const QStringList folders = CMyK36VodexApp::moduleFolders(bin);
  // The system list fr-BE, fr finds French when nothing is asked.
  const auto french = LanguageModule::loadPreferred(folders, moduleOrder("", {"fr-BE", "fr"}));
  ASSERT_TRUE(french);
  EXPECT_EQ(french->languageName(), QStringLiteral("French"));
  // No Spanish module is installed, so es-ES falls back to German.
  const auto fallback = LanguageModule::loadPreferred(folders, moduleOrder("", {"es-ES"}));
  ASSERT_TRUE(fallback);
  EXPECT_EQ(fallback->languageName(), QStringLiteral("German"));
  // The asked language fr wins over the system's de-DE.
  const auto asked = LanguageModule::loadPreferred(folders, moduleOrder("fr", {"de-DE"}));
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->languageName(), QStringLiteral("French"));
}

}  // namespace
}  // namespace k36::test
