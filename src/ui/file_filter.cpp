// The filter conversion for the file dialogs.
#include "ui/file_filter.h"

#include <QString>
#include <string>

#include "model/cp1252.h"

namespace k36::ui {

QStringList qtNameFilters(std::string_view filter) {
  const std::string utf8 = cp1252ToUtf8(filter);
  const QStringList parts =
      QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& description = parts[i];
    QString patterns = parts[i + 1];
    if (patterns.isEmpty()) continue;
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters.append(description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
  }
  return filters;
}

}  // namespace k36::ui
