// The help pages of a language module, copied out where a browser can open them.
#pragma once

#include <QString>

namespace k36 {

// The per-user folder for one language's help pages:
// <user cache folder>/K36 Vodex easy/help/<languageCode>.
QString helpCacheFolder(const QString& languageCode);

// Copies every file below resourceFolder (a ":/..." path) into targetFolder,
// subfolders included. A file that already holds the same bytes is left
// alone; others are replaced whole, never left half written. False when a
// folder or a file cannot be written.
bool copyResourceFolder(const QString& resourceFolder, const QString& targetFolder);

}  // namespace k36
