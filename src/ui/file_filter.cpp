// The filter conversion for the file dialogs.
#include "ui/file_filter.h"

#include <QString>

#include "ui/qt_bytes.h"

namespace k36::ui {

QStringList qtNameFilters(std::string_view filter) {
  const QStringList parts = fromCp1252(filter).split(QLatin1Char('|'));
  QStringList filters;
  // Parts are read two at a time, and an unpaired last part ends the loop. For "A|*.a;*.b|" the
  // parts are "A", "*.a;*.b" and "", so i stops at 2.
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
