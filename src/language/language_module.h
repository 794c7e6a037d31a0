// The language module the program takes every text, caption, picture and help
// page from, chosen once at start-up.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "language/language_choice.h"
#include "language/mounted_resource.h"
#include "model/string_table.h"
#include "shared/caption_ids.h"

namespace k36 {

// One language's binary resource file ("Deutsch.rcc" ...), mounted for as long
// as the object lives. Texts and captions are read once at loading; pictures
// are drawn when first asked for. A number the module does not hold gives an empty
// text, a null picture or the arrow cursor. Move-only.
class LanguageModule {
 public:
  // Tries "Deutsch.rcc", "Englisch.rcc", "Franzoesisch.rcc" and
  // "Spanisch.rcc" in folder, in that order; the first one that can be read
  // whole wins. Nothing when none can.
  static std::optional<LanguageModule> loadFirst(const QString& folder);
  // Tries the languages in order, each in every folder in turn; the first
  // module that can be read whole wins.
  static std::optional<LanguageModule> loadPreferred(const QStringList& folders,
                                                     const std::vector<ModuleLanguage>& order);

  // "German", "English", "French" or "Spanish".
  const QString& languageName() const { return m_languageName; }
  // "de", "en", "fr" or "es".
  const QString& languageCode() const { return m_languageCode; }
  // The texts as the core wants them, in Windows-1252.
  const StringTable& strings() const { return m_strings; }
  QString text(int id) const;
  QString caption(int dialog, int control) const;
  QString caption(CaptionId id) const { return caption(id.dialog, id.control); }

  // In the sizes a window manager picks from, for a window's own icon.
  QIcon icon(int number) const;
  // Drawn for size (and the screen's pixel ratio) alone, as a button shows it.
  QIcon icon(int number, int size) const;
  // Size x size, sharp on a scaled screen too.
  QPixmap pixmap(int number, int size) const;
  QCursor cursor(int number) const;
  QPixmap splash() const;

  // A file URL of the help page for a context (0: the start page; a context
  // without a page of its own: the start page too). The module's help pages
  // are copied into the user's cache folder on first use. An empty URL when
  // they cannot be written there.
  QUrl helpUrl(int context) const;

 private:
  LanguageModule(MountedResource mount, QString languageName, QString languageCode);
  static std::optional<LanguageModule> load(const QString& rccPath, const QString& languageName,
                                            const QString& languageCode);
  bool readTexts();
  bool readCaptions();
  QString helpPage(int context) const;
  QString iconPath(int number) const;

  MountedResource m_mount;
  QString m_languageName;
  QString m_languageCode;
  StringTable m_strings;
  std::map<int, QString> m_texts;
  std::map<std::pair<int, int>, QString> m_captions;
  // Drawn once: the window asks for the same few pictures again and again.
  mutable std::map<int, QIcon> m_icons;
  mutable std::map<std::pair<int, int>, QPixmap> m_pixmaps;
  mutable std::map<int, QCursor> m_cursors;
  mutable QString m_helpFolder;  // empty until the pages have been copied
};

}  // namespace k36
