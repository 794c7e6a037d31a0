// Loading a language module and answering for its texts, pictures and help.
#include "language/language_module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QtDebug>
#include <vector>

#include "language/help_pages.h"
#include "language/language_choice.h"
#include "language/svg_pictures.h"
#include "language/text_table_file.h"
#include "model/cp1252.h"
#include "shared/resource_ids.h"

namespace k36 {

namespace {

// The sizes a window manager picks from for the window's own icon.
const std::vector<int> kIconSizes{16, 20, 24, 30, 32, 40, 48, 64};

// The finest screen's: a picture drawn for it stays sharp there and is only
// made smaller elsewhere.
qreal screenRatio() {
  // Without an application object the ratio falls back to 1.
  return qGuiApp == nullptr ? 1.0 : qGuiApp->devicePixelRatio();
}

const QString kStartPage = QStringLiteral("index.html");

// A missing file or any unreadable line refuses the whole table instead of using part of it, and
// load() then rejects the module.
std::optional<TextTable> readTable(const QString& path, std::size_t numbersPerEntry) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    qWarning() << "Language module lacks" << path;
    return std::nullopt;
  }
  const QByteArray bytes = file.readAll();
  TextTable table =
      parseTextTable(std::string_view(bytes.constData(), bytes.size()), numbersPerEntry);
  // errorLine stays 0 only when every line was read.
  if (table.errorLine != 0) {
    qWarning() << "Language module:" << path << "cannot be read at line" << table.errorLine;
    return std::nullopt;
  }
  return table;
}

QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::optional<LanguageModule> LanguageModule::loadFirst(const QString& folder) {
  // An empty wish and no interface languages leave moduleOrder with the fixed order alone.
  return loadPreferred({folder}, moduleOrder(std::string(), {}));
}

std::optional<LanguageModule> LanguageModule::loadPreferred(
    const QStringList& folders, const std::vector<ModuleLanguage>& order) {
  // Language order outranks folder order: a German module in the last folder wins over an English
  // one in the first.
  for (const ModuleLanguage& language : order) {
    for (const QString& folder : folders) {
      const QString path = QDir(folder).absoluteFilePath(QString::fromLatin1(language.fileStem) +
                                                         QStringLiteral(".rcc"));
      if (!QFileInfo::exists(path)) continue;
      std::optional<LanguageModule> module =
          load(path, QString::fromLatin1(language.name), QString::fromLatin1(language.code));
      // A module that is present but cannot be read is passed over for the next folder, then for
      // the next language.
      if (module) return module;
    }
  }
  return std::nullopt;
}

std::optional<LanguageModule> LanguageModule::load(const QString& rccPath,
                                                   const QString& languageName,
                                                   const QString& languageCode) {
  // Each attempt gets a fresh resource root, so a failed module and a later one never share inner
  // paths.
  MountedResource mount(rccPath);
  if (!mount.isMounted()) {
    qWarning() << rccPath << "is no language module";
    return std::nullopt;
  }
  // The mount is moved into the module, so the resource file stays registered exactly as long as
  // the module lives.
  LanguageModule module(std::move(mount), languageName, languageCode);
  // Both tables must read; if either fails, the returned nullopt destroys the module, and its
  // mount unregisters the file.
  if (!module.readTexts() || !module.readCaptions()) return std::nullopt;
  return module;
}

LanguageModule::LanguageModule(MountedResource mount, QString languageName, QString languageCode)
    : m_mount(std::move(mount)),
      m_languageName(std::move(languageName)),
      m_languageCode(std::move(languageCode)) {}

bool LanguageModule::readTexts() {
  const QString path = m_mount.path(QStringLiteral("strings.txt"));
  const std::optional<TextTable> table = readTable(path, 1);
  if (!table) return false;
  for (const TextTableEntry& entry : table->entries) {
    // Each text is kept twice: in Windows-1252 for the core's string table and as a QString for
    // the interface. A single text with a character outside Windows-1252 rejects the whole module.
    std::optional<std::string> bytes = utf8ToCp1252(entry.text);
    if (!bytes) {
      qWarning() << path << "text" << entry.numbers[0] << "has no Windows-1252 form";
      return false;
    }
    m_strings.set(entry.numbers[0], std::move(*bytes));
    m_texts[entry.numbers[0]] = fromUtf8(entry.text);
  }
  return true;
}

bool LanguageModule::readCaptions() {
  const std::optional<TextTable> table = readTable(m_mount.path(QStringLiteral("captions.txt")), 2);
  if (!table) return false;
  for (const TextTableEntry& entry : table->entries)
    m_captions[{entry.numbers[0], entry.numbers[1]}] = fromUtf8(entry.text);
  return true;
}

QString LanguageModule::text(int id) const {
  const auto found = m_texts.find(id);
  return found == m_texts.end() ? QString() : found->second;
}

QString LanguageModule::caption(int dialog, int control) const {
  const auto found = m_captions.find({dialog, control});
  return found == m_captions.end() ? QString() : found->second;
}

// The first call draws all eight icon sizes at once. A missing or invalid drawing gives an icon
// without pixmaps, and that empty icon is cached as well.
QIcon LanguageModule::icon(int number) const {
  const auto found = m_icons.find(number);
  if (found != m_icons.end()) return found->second;
  QIcon icon;
  for (const QPixmap& drawn : renderSvgSizes(iconPath(number), kIconSizes)) icon.addPixmap(drawn);
  m_icons.emplace(number, icon);
  return icon;
}

QIcon LanguageModule::icon(int number, int size) const {
  const QPixmap drawn = pixmap(number, size);
  return drawn.isNull() ? QIcon() : QIcon(drawn);
}

// Cached per (number, size); a null pixmap for a missing drawing is cached too, so the file is
// looked up once.
QPixmap LanguageModule::pixmap(int number, int size) const {
  const auto found = m_pixmaps.find({number, size});
  if (found != m_pixmaps.end()) return found->second;
  const QPixmap drawn = renderSvg(iconPath(number), QSize(size, size), screenRatio());
  m_pixmaps.emplace(std::make_pair(number, size), drawn);
  return drawn;
}

QString LanguageModule::iconPath(int number) const {
  return m_mount.path(QStringLiteral("icons/%1.svg").arg(number));
}

QCursor LanguageModule::cursor(int number) const {
  const auto found = m_cursors.find(number);
  if (found != m_cursors.end()) return found->second;
  const QString path = m_mount.path(QStringLiteral("cursors/%1.svg").arg(number));
  // A missing or unreadable cursor drawing becomes the arrow cursor, and that is cached like any
  // other.
  const QCursor drawn = cursorFromSvg(path).value_or(QCursor(Qt::ArrowCursor));
  m_cursors.emplace(number, drawn);
  return drawn;
}

QPixmap LanguageModule::splash() const {
  // Not cached: each call draws the splash again at the size the drawing declares.
  return renderSvg(m_mount.path(QStringLiteral("splash/%1.svg").arg(kBitmapSplash)), screenRatio());
}

QString LanguageModule::helpPage(int context) const {
  if (context == kHelpStart) return kStartPage;
  const QString page = QStringLiteral("%1.html").arg(context);
  // Context 1234 gives "1234.html" when the module holds help/1234.html, and the start page
  // otherwise.
  return QFileInfo::exists(m_mount.path(QStringLiteral("help/") + page)) ? page : kStartPage;
}

QUrl LanguageModule::helpUrl(int context) const {
  const QString page = helpPage(context);
  // Copied once a run, so pages of an older program version are replaced, and
  // again when someone has cleared the cache meanwhile.
  if (m_helpFolder.isEmpty() || !QFileInfo::exists(m_helpFolder + QLatin1Char('/') + page)) {
    const QString folder = helpCacheFolder(m_languageCode);
    // After a failed copy m_helpFolder keeps its old value, so the next call tries again.
    if (!copyResourceFolder(m_mount.path(QStringLiteral("help")), folder)) return QUrl();
    m_helpFolder = folder;
  }
  const QString file = m_helpFolder + QLatin1Char('/') + page;
  // Checked again because the page may be missing from the module's help folder even after a
  // successful copy.
  return QFileInfo::exists(file) ? QUrl::fromLocalFile(file) : QUrl();
}

}  // namespace k36
