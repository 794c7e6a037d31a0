// The language modules as built: which one loads, and that each supplies every
// text, caption, picture and help page the program asks for.
#include "language/language_module.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <cctype>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "language/svg_pictures.h"
#include "model/element_kind.h"
#include "model/string_table.h"
#include "shared/caption_ids.h"
#include "shared/resource_ids.h"
#include "shared/string_ids.h"
#include "support/temp_dir.h"

namespace k36 {
namespace {

// file is the module copied into a test folder, name the expected languageName, and code both the
// test-name suffix and the help folder's last part.
struct Language {
  const char* file;
  const char* name;
  const char* code;
};

void PrintTo(const Language& language, std::ostream* out) {
  *out << language.name;
}

const Language kLanguages[] = {
    {"Deutsch.rcc", "German", "de"},
    {"Englisch.rcc", "English", "en"},
    {"Franzoesisch.rcc", "French", "fr"},
    {"Spanisch.rcc", "Spanish", "es"},
};

// A folder with copies of only the modules named.
class ModuleFolder {
 public:
  // copy_file without an error_code throws when a module was not built, so a missing file fails
  // the test at once instead of testing an emptier folder.
  explicit ModuleFolder(std::initializer_list<const char*> files) {
    for (const char* file : files)
      std::filesystem::copy_file(std::filesystem::path(K36_MODULE_DIR) / file, m_dir.file(file));
  }
  QString path() const { return QString::fromStdString(m_dir.path()); }
  std::string file(const char* name) const { return m_dir.file(name); }

 private:
  test::TempDir m_dir;
};

// The user's cache folder, pointed somewhere else for one scope.
class CacheFolder {
 public:
  // Saves the old value before redirecting; the destructor restores it, or unsets it when it was
  // empty, so a variable set to an empty string comes back unset. Copies are deleted so the
  // restore happens once.
  explicit CacheFolder(const std::string& path) : m_old(qgetenv("XDG_CACHE_HOME")) {
    qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(path));
  }
  ~CacheFolder() {
    if (m_old.isEmpty())
      qunsetenv("XDG_CACHE_HOME");
    else
      qputenv("XDG_CACHE_HOME", m_old);
  }
  CacheFolder(const CacheFolder&) = delete;
  CacheFolder& operator=(const CacheFolder&) = delete;

 private:
  QByteArray m_old;
};

std::string sourceFile(const char* relative) {
  return test::readFile(std::string(K36_SOURCE_DIR) + "/" + relative);
}

// Read from the header itself, so a number added there is checked at once.
std::vector<std::pair<std::string, int>> stringIdsOfTheCore() {
  // Only lines of exactly the form "inline constexpr int kStrName = digits;" are matched; a
  // constant written another way is not checked.
  const std::string header = sourceFile("src/shared/string_ids.h");
  const std::regex constant(R"(inline constexpr int (kStr\w+) = (\d+);)");
  std::vector<std::pair<std::string, int>> ids;
  for (std::sregex_iterator it(header.begin(), header.end(), constant), end; it != end; ++it)
    ids.emplace_back((*it)[1], std::stoi((*it)[2]));
  return ids;
}

// The numbers the captions are built from, each a figure or an earlier name.
std::map<std::string, int> numbersOfTheWindow(const std::string& headers) {
  std::map<std::string, int> numbers;
  // Names are resolved in text order, so each name must appear earlier in the concatenated text,
  // and map::at throws otherwise; that is why control_ids.h comes first. Example: "kA = 100;" then
  // "kB = kA;" gives kB 100.
  const std::regex constant(R"(inline constexpr int (k\w+) = (\w+);)");
  for (std::sregex_iterator it(headers.begin(), headers.end(), constant), end; it != end; ++it) {
    const std::string value = (*it)[2];
    numbers[(*it)[1]] =
        std::isdigit(static_cast<unsigned char>(value[0])) ? std::stoi(value) : numbers.at(value);
  }
  return numbers;
}

std::vector<std::pair<std::string, CaptionId>> captionIdsOfTheWindow() {
  const std::string header = sourceFile("src/shared/caption_ids.h");
  const std::map<std::string, int> numbers =
      numbersOfTheWindow(sourceFile("src/shared/control_ids.h") + header);
  // Each caption has two operands, each a figure or a name already in numbers; a name missing
  // there makes at() throw.
  const std::regex caption(R"(inline constexpr CaptionId (k\w+)\{(\w+), (\w+)\};)");
  std::vector<std::pair<std::string, CaptionId>> ids;
  for (std::sregex_iterator it(header.begin(), header.end(), caption), end; it != end; ++it)
    ids.push_back({(*it)[1], CaptionId{numbers.at((*it)[2]), numbers.at((*it)[3])}});
  return ids;
}

// The fixed icons plus, for five element kinds, each kind's number and its highlighted icon; Empty
// adds only its own number.
std::vector<int> iconNumbers() {
  std::vector<int> numbers{kIconApplication,
                           kIconExit,
                           kIconTrashClosed,
                           kIconTrashOpen,
                           kIconNextEnabled,
                           kIconPreviousEnabled,
                           kIconPreviousDisabled,
                           kIconNextDisabled,
                           kIconTransfer,
                           kIconExternalTransfer,
                           kIconError,
                           kPlaceholderIcon,
                           kindNumber(ElementKind::Empty)};
  for (ElementKind kind : {ElementKind::Text, ElementKind::Time, ElementKind::Date1,
                           ElementKind::Date2, ElementKind::Numbering}) {
    numbers.push_back(kindNumber(kind));
    numbers.push_back(highlightedIcon(kindNumber(kind)));
  }
  return numbers;
}

const int kHelpContexts[] = {kHelpStart, kHelpMainWindow, kHelpAllowedChars,
                             kHelpTime,  kHelpDate,       kHelpNumbering,
                             kHelpAbout, kHelpTransfer,   kHelpPortSettings};

// Collects %d and %s in order of appearance, so a translation must keep both the count and the
// order of its placeholders.
std::vector<QString> placeholders(const QString& text) {
  std::vector<QString> found;
  QRegularExpressionMatchIterator it =
      QRegularExpression(QStringLiteral("%[ds]")).globalMatch(text);
  while (it.hasNext()) found.push_back(it.next().captured());
  return found;
}

// Counts every pixel with nonzero alpha, whatever its colour.
int drawnPixels(const QPixmap& pixmap) {
  const QImage image = pixmap.toImage();
  int drawn = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) drawn += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
  return drawn;
}

// A file that cannot be opened gives an empty string, so content checks fail instead of throwing.
QString readText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Loaded once, for its texts and captions only: pictures must not outlive the
// application object, and this module does.
const LanguageModule& german() {
  // Static, so the module stays mounted for the whole test run; value() throws bad_optional_access
  // when no module loads.
  static const std::optional<LanguageModule> module =
      LanguageModule::loadFirst(QStringLiteral(K36_MODULE_DIR));
  return module.value();
}

TEST(LanguageModuleTest, TriesTheModulesInTheirOrder) {
  struct Case {
    std::initializer_list<const char*> files;
    const char* expected;  // nullptr: no module loads
  };
  // Whatever the files' order in the list, loadFirst takes German, English, French, Spanish in
  // that order and uses the first present; an empty folder gives no module.
  const Case cases[] = {
      {{"Deutsch.rcc", "Englisch.rcc", "Franzoesisch.rcc", "Spanisch.rcc"}, "German"},
      {{"Englisch.rcc", "Spanisch.rcc"}, "English"},
      {{"Spanisch.rcc", "Franzoesisch.rcc"}, "French"},
      {{"Spanisch.rcc"}, "Spanish"},
      {{}, nullptr},
  };
  for (const Case& c : cases) {
    const ModuleFolder folder(c.files);
    const std::optional<LanguageModule> module = LanguageModule::loadFirst(folder.path());
    if (c.expected == nullptr) {
      EXPECT_FALSE(module.has_value());
      continue;
    }
    ASSERT_TRUE(module.has_value()) << c.expected;
    EXPECT_EQ(module->languageName(), QString::fromLatin1(c.expected));
  }
}

TEST(LanguageModuleTest, AFileThatIsNoModuleIsPassedOver) {
  const ModuleFolder folder({"Franzoesisch.rcc"});
  // A Deutsch.rcc that is no resource file is skipped and loading falls through to the next
  // present module, French.
  test::writeFile(folder.file("Deutsch.rcc"), "MZ this is no resource file");
  const std::optional<LanguageModule> module = LanguageModule::loadFirst(folder.path());
  ASSERT_TRUE(module.has_value());
  EXPECT_EQ(module->languageName(), QStringLiteral("French"));
}

TEST(LanguageModuleTest, GermanTextsAreTheCoresBuiltInTableByteForByte) {
  EXPECT_EQ(german().strings().all(), StringTable::german().all());
}

// A number no table uses gives empty text, an empty caption, null icons and pixmaps, and the plain
// arrow cursor rather than an error.
TEST(LanguageModuleTest, ANumberTheModuleLacksGivesNothing) {
  const std::optional<LanguageModule> loaded =
      LanguageModule::loadFirst(QStringLiteral(K36_MODULE_DIR));
  ASSERT_TRUE(loaded.has_value());
  const LanguageModule& module = *loaded;
  EXPECT_TRUE(module.text(9999).isEmpty());
  EXPECT_TRUE(module.strings().text(9999).empty());
  EXPECT_TRUE(module.caption(kDlgMain, 4711).isEmpty());
  EXPECT_TRUE(module.icon(9999).isNull());
  EXPECT_TRUE(module.icon(9999, 30).isNull());
  EXPECT_TRUE(module.pixmap(9999, 30).isNull());
  EXPECT_EQ(module.cursor(9999).shape(), Qt::ArrowCursor);
}

// On a screen scaled by 1.5 or 2 a picture keeps its size on screen and gets
// the finer pixels: the whole drawing, not its top left corner enlarged.
TEST(LanguageModuleTest, PicturesForAScaledScreenHaveItsPixels) {
  const QString door = QStringLiteral(K36_SOURCE_DIR "/resources/icons/%1.svg").arg(kIconExit);
  const QPixmap plain = renderSvg(door, QSize(30, 30));
  ASSERT_FALSE(plain.isNull());
  for (const qreal ratio : {1.5, 2.0}) {
    SCOPED_TRACE(ratio);
    const QPixmap fine = renderSvg(door, QSize(30, 30), ratio);
    EXPECT_EQ(fine.size(), QSize(30, 30) * ratio);
    EXPECT_EQ(fine.deviceIndependentSize(), QSizeF(30, 30));
    // Drawn pixels scale with the area, so they are divided by ratio squared: if the plain picture
    // draws 400 pixels, the 2.0 render must draw between 1440 and 1760.
    const double share = double(drawnPixels(fine)) / (ratio * ratio) / drawnPixels(plain);
    EXPECT_NEAR(share, 1.0, 0.1);
  }
  const std::vector<QPixmap> sizes = renderSvgSizes(door, {16, 64});
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_EQ(sizes[0].size(), QSize(16, 16));
  EXPECT_EQ(sizes[1].size(), QSize(64, 64));
  // A missing SVG gives an empty list, not a list of null pixmaps.
  EXPECT_TRUE(renderSvgSizes(door + QStringLiteral(".missing"), {16}).empty());
}

TEST(LanguageModuleTest, ModulesLoadOneAfterAnotherAndSurviveAMove) {
  const ModuleFolder folder({"Englisch.rcc"});
  // The second round loads again after the first module and its moved copy are gone.
  for (int round = 0; round < 2; ++round) {
    std::optional<LanguageModule> loaded = LanguageModule::loadFirst(folder.path());
    ASSERT_TRUE(loaded.has_value());
    const LanguageModule moved = std::move(*loaded);
    loaded.reset();  // the moved-from module goes first; the mount must stay
    EXPECT_EQ(moved.text(kStrError), QStringLiteral("Error"));
    EXPECT_FALSE(moved.pixmap(kIconError, 30).isNull());
    EXPECT_FALSE(moved.splash().isNull());
  }
}

TEST(LanguageModuleTest, HelpReplacesStalePagesAndFailsVisiblyWithoutACache) {
  const test::TempDir cache;
  const std::string folder = cache.path() + "/K36 Vodex easy/help/de";
  std::filesystem::create_directories(folder);
  // A stale page is planted where the help will be unpacked; helpUrl must overwrite it with a real
  // HTML page.
  test::writeFile(folder + "/index.html", "stale");
  {
    const CacheFolder redirected(cache.path());
    const QUrl url = german().helpUrl(kHelpStart);
    ASSERT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.toLocalFile().toStdString(), folder + "/index.html");
    EXPECT_TRUE(readText(url.toLocalFile()).startsWith(QStringLiteral("<!DOCTYPE html>")));
  }
  // The redirect's scope has ended by now, and the blocked cache below points at a plain file
  // where no help folder can be created, so helpUrl must give an empty URL.
  const ModuleFolder fresh({"Deutsch.rcc"});
  const std::optional<LanguageModule> module = LanguageModule::loadFirst(fresh.path());
  ASSERT_TRUE(module.has_value());
  const std::string notAFolder = cache.file("plain-file");
  test::writeFile(notAFolder, "x");
  const CacheFolder blocked(notAFolder);
  EXPECT_TRUE(module->helpUrl(kHelpMainWindow).isEmpty());
}

class EveryModuleTest : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    m_module = LanguageModule::loadFirst(m_folder.path());
    ASSERT_TRUE(m_module.has_value()) << GetParam().file;
  }
  const LanguageModule& module() const { return *m_module; }

 private:
  // Built with GetParam() before SetUp runs, holding only this language's module, so loadFirst can
  // load no other.
  ModuleFolder m_folder{{GetParam().file}};
  std::optional<LanguageModule> m_module;
};

TEST_P(EveryModuleTest, NamesItsLanguage) {
  EXPECT_EQ(module().languageName(), QString::fromLatin1(GetParam().name));
}

TEST_P(EveryModuleTest, HoldsEveryTextTheCoreAsksForAndNoOthers) {
  const std::vector<std::pair<std::string, int>> ids = stringIdsOfTheCore();
  ASSERT_FALSE(ids.empty());
  std::set<int> expected;
  for (const auto& [name, id] : ids) {
    expected.insert(id);
    EXPECT_FALSE(module().text(id).isEmpty()) << name;
    EXPECT_FALSE(module().strings().text(id).empty()) << name;
  }
  std::set<int> held;
  for (const auto& entry : module().strings().all()) held.insert(entry.first);
  // Set equality: the module holds exactly the core's ids, so an extra entry fails as well as a
  // missing one.
  EXPECT_EQ(held, expected);
}

TEST_P(EveryModuleTest, HoldsEveryCaptionTheWindowAsksFor) {
  const std::vector<std::pair<std::string, CaptionId>> ids = captionIdsOfTheWindow();
  ASSERT_FALSE(ids.empty());
  for (const auto& [name, id] : ids) {
    EXPECT_FALSE(module().caption(id).isEmpty()) << name;
    EXPECT_EQ(module().caption(id).isEmpty(), german().caption(id).isEmpty()) << name;
  }
}

TEST_P(EveryModuleTest, KeepsThePlaceholdersAndBlanksOfTheGermanTexts) {
  for (const auto& [name, id] : stringIdsOfTheCore()) {
    const QString own = module().text(id);
    const QString original = german().text(id);
    EXPECT_EQ(placeholders(own), placeholders(original)) << name;
    EXPECT_EQ(own.startsWith(QLatin1Char(' ')), original.startsWith(QLatin1Char(' '))) << name;
    EXPECT_EQ(own.endsWith(QLatin1Char(' ')), original.endsWith(QLatin1Char(' '))) << name;
    // Leading and trailing blanks and any double blank must match German, since the program may
    // join these texts to others.
    EXPECT_EQ(own.contains(QStringLiteral("  ")), original.contains(QStringLiteral("  "))) << name;
  }
}

TEST_P(EveryModuleTest, GivesTemplateLettersAndMonthNamesOfItsOwn) {
  const std::string letters = module().strings().text(kStrTemplateLetters);
  // Seventeen letters: the first six, the time letters, are fixed and the last is 'N'; month names
  // are twelve groups of three capitals, each ending in '#', 48 characters in all.
  EXPECT_EQ(letters.size(), 17u);
  EXPECT_EQ(letters.substr(0, 6), "hhmmxm");  // time letters are the same everywhere
  EXPECT_EQ(letters.back(), 'N');
  EXPECT_TRUE(
      std::regex_match(module().strings().text(kStrMonthNames), std::regex("([A-Z]{3}#){12}")));
}

TEST_P(EveryModuleTest, DrawsEveryIconCursorAndTheSplash) {
  for (int number : iconNumbers()) {
    EXPECT_FALSE(module().icon(number).isNull()) << number;
    const QPixmap drawn = module().pixmap(number, 30);
    ASSERT_EQ(drawn.size(), QSize(30, 30)) << number;
    // 30 x 30 is 900 pixels, so more than 90 drawn means at least a tenth is covered.
    EXPECT_GT(drawnPixels(drawn), 90) << number;  // a tenth of the area at least
  }
  for (int number : {kCursorDragStarted, kCursorDoesNotFit, kCursorFits}) {
    const QCursor cursor = module().cursor(number);
    ASSERT_EQ(cursor.shape(), Qt::BitmapCursor) << number;
    const QImage picture = cursor.pixmap().toImage();
    const QPoint spot = cursor.hotSpot();
    ASSERT_TRUE(picture.rect().contains(spot)) << number;
    // The hot spot must lie in the picture, near the top left corner (x + y below 10), and on a
    // drawn pixel.
    EXPECT_LT(spot.x() + spot.y(), 10) << number;  // the tip of the pointer, top left
    EXPECT_GT(qAlpha(picture.pixel(spot)), 0) << number;
  }
  const QPixmap splash = module().splash();
  EXPECT_GE(splash.width(), 600);
  EXPECT_GE(splash.height(), 80);
  // At least 600 by 80 and more than four times as wide as high.
  EXPECT_GT(splash.width(), 4 * splash.height());
}

TEST_P(EveryModuleTest, HelpPagesOpenFromTheCacheAndLinkOnlyToEachOther) {
  const test::TempDir cache;
  const CacheFolder redirected(cache.path());
  const QString folder =
      QString::fromStdString(cache.path() + "/K36 Vodex easy/help/" + GetParam().code);
  for (int context : kHelpContexts) {
    const QUrl url = module().helpUrl(context);
    ASSERT_TRUE(url.isLocalFile()) << context;
    // The start context maps to index.html, any other to its number plus ".html"; the unknown
    // context 4711 below falls back to index.html.
    const QString expected = context == kHelpStart ? QStringLiteral("index.html")
                                                   : QStringLiteral("%1.html").arg(context);
    EXPECT_EQ(url.toLocalFile(), folder + QLatin1Char('/') + expected);
    EXPECT_TRUE(readText(url.toLocalFile()).contains(QStringLiteral("<h1>"))) << context;
  }
  EXPECT_EQ(module().helpUrl(4711).fileName(), QStringLiteral("index.html"));

  // Captures href and src values up to a '#' or quote, so pure fragment links are passed over;
  // each target must exist inside the help folder, so an absolute or outside link fails.
  const QRegularExpression link(QString::fromLatin1(R"re((?:href|src)="([^"#]+)")re"));
  QDirIterator pages(folder, {QStringLiteral("*.html")});
  while (pages.hasNext()) {
    const QString page = pages.next();
    QRegularExpressionMatchIterator it = link.globalMatch(readText(page));
    while (it.hasNext()) {
      const QString target = it.next().captured(1);
      EXPECT_TRUE(QFileInfo::exists(folder + QLatin1Char('/') + target))
          << page.toStdString() << " -> " << target.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, EveryModuleTest, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& language) {
                           // Test names end in the language code, such as
                           // AllLanguages/EveryModuleTest.NamesItsLanguage/de.
                           return std::string(language.param.code);
                         });

}  // namespace
}  // namespace k36
