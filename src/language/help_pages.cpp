// Extraction of help pages into the user's cache folder.
#include "language/help_pages.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace k36 {
namespace {

// A file that exists but cannot be opened reads as empty bytes, so it only counts as unchanged
// when the new content is empty too.
QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeIfDifferent(const QString& path, const QByteArray& bytes) {
  // Comparing first leaves a file that is already up to date untouched. QSaveFile writes to a
  // temporary file and commit() renames it over the target, so a failed write keeps the old file.
  if (QFileInfo::exists(path) && readAll(path) == bytes) return true;
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

QString helpCacheFolder(const QString& languageCode) {
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  return cache + QStringLiteral("/K36 Vodex easy/help/") + languageCode;
}

bool copyResourceFolder(const QString& resourceFolder, const QString& targetFolder) {
  const QDir source(resourceFolder);
  const QDir target(targetFolder);
  QDirIterator it(resourceFolder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString from = it.next();
    // The relative path keeps the folder layout: resource folder ":/r/help" and file
    // ":/r/help/img/a.png" give "<target>/img/a.png".
    const QString to = target.filePath(source.relativeFilePath(from));
    QFile in(from);
    // The first file that fails stops the copy; files copied before it stay.
    if (!in.open(QIODevice::ReadOnly)) return false;
    if (!QDir().mkpath(QFileInfo(to).absolutePath()) || !writeIfDifferent(to, in.readAll()))
      return false;
  }
  return true;
}

}  // namespace k36
