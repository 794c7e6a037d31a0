// k36 check and k36 render: an imprint file read as the window reads its working copy.
#include <ostream>

#include "cli.h"
#include "imprint_check.h"
#include "imprint_reader.h"
#include "model/cp1252.h"

namespace k36::cli {
namespace {

// The imprint's displayed number followed by the line's letter.
std::string lineLabel(int imprint, Line line) {
  return std::to_string(displayNumber(imprint)) + lineLetter(line);
}

// Prints four tab-separated fields: the expression, its rendering, the characters left and the
// block count. Both texts are converted from CP1252 to UTF-8.
void renderLine(std::ostream& out, const ImprintReader& reader, Line line) {
  const ImprintSet& set = reader.set();
  out << cp1252ToUtf8(set.lineExpression(line)) << '\t' << cp1252ToUtf8(set.renderedLine(line))
      << '\t' << set.remainingChars(line) << '\t' << reader.blockCount(line) << '\n';
}

// A file that is no imprint file at all gets one line on err and no report.
bool refuseNonImprintFile(const std::string& path, const ImprintFileCheck& check,
                          std::ostream& err) {
  // Damaged imprints are not refused here; only an unreadable file or one that is no imprint file
  // is refused, before any output.
  if (check.state == FileState::Imprints) return false;
  err << checkRefusal(path, check) << '\n';
  return true;
}

}  // namespace

int runCheck(const std::string& path, std::ostream& out, std::ostream& err) {
  const ImprintFileCheck check = checkImprintFile(path);
  if (refuseNonImprintFile(path, check, err)) return kExitRefused;
  // Every imprint gets its line, even after a damaged one; the exit status is 1 if any is damaged.
  for (int imprint = 1; imprint <= kImprintCount; ++imprint) {
    const bool loads = check.loads[static_cast<std::size_t>(imprint - 1)];
    out << displayNumber(imprint) << '\t' << (loads ? "ok" : "damaged") << '\n';
  }
  return check.passed() ? kExitOk : kExitRefused;
}

int runRender(const std::string& path, std::ostream& out, std::ostream& err) {
  // The check only screens the kind of file. Rendering needs each loaded set, so a fresh reader
  // loads every imprint again.
  if (refuseNonImprintFile(path, checkImprintFile(path), err)) return kExitRefused;
  ImprintReader reader(path);
  bool allLoaded = true;
  for (int imprint = 1; imprint <= kImprintCount; ++imprint) {
    const bool loaded = reader.load(imprint);
    // The result is collected so that every imprint is still printed, and the exit status is
    // decided at the end.
    allLoaded = allLoaded && loaded;
    for (Line line : kLines) {
      out << lineLabel(imprint, line) << '\t';
      // A damaged imprint prints "damaged" under each of its line labels.
      if (loaded)
        renderLine(out, reader, line);
      else
        out << "damaged\n";
    }
  }
  return allLoaded ? kExitOk : kExitRefused;
}

}  // namespace k36::cli
