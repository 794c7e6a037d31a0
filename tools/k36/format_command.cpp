// k36 format: how both checks judge an expression, and how it previews.
#include <ostream>

#include "cli.h"
#include "model/cp1252.h"
#include "model/format_check.h"
#include "model/preview.h"
#include "model/string_table.h"

namespace k36::cli {
namespace {

// Prints one tab-separated line per check: its name, then accepted, incomplete, or wrong followed
// by the result itself, converted from CP1252 to UTF-8.
void printVerdict(std::ostream& out, const char* check, const FormatCheckResult& result) {
  out << check << '\t';
  if (isAccepted(result))
    out << "accepted";
  else if (isIncomplete(result))
    out << "incomplete";
  else
    out << "wrong\t" << cp1252ToUtf8(result);
  out << '\n';
}

}  // namespace

int runFormat(const std::string& kindName, const std::string& expression, std::ostream& out,
              std::ostream& err) {
  // The kind is checked first, so an unknown kind is a usage error (exit 2) even when the
  // expression is fine.
  if (kindName != "time" && kindName != "date") {
    err << "k36 format: the kind is time or date, not '" << kindName << "'\n";
    return kExitUsage;
  }
  // Both checks and the preview work on CP1252 bytes. An expression with a character outside that
  // code page is refused with exit 1.
  const auto bytes = utf8ToCp1252(expression);
  if (!bytes) {
    err << "k36 format: the expression holds a character the stamp's code page cannot hold\n";
    return kExitRefused;
  }
  const FormatKind kind = kindName == "time" ? FormatKind::Time : FormatKind::Date;
  const FormatCheckResult strict = checkOwnFormat(*bytes, kind);
  printVerdict(out, "strict", strict);
  printVerdict(out, "lenient", checkStoredFormat(*bytes, kind));
  const StringTable strings = StringTable::german();
  Preview preview(strings);
  // The expression is rendered as line A with the German string table, and line A's block count is
  // printed beside it.
  const std::string rendered = preview.renderLine(*bytes, Line::A);
  out << "template\t" << cp1252ToUtf8(rendered) << '\t' << preview.blockCount(Line::A) << '\n';
  // Only the strict verdict sets the exit status; the lenient one is printed for information.
  return isAccepted(strict) ? kExitOk : kExitRefused;
}

}  // namespace k36::cli
