// k36 check and k36 render: an imprint file read as the window reads its working copy.
#include <optional>
#include <ostream>

#include "cli.h"
#include "model/cp1252.h"
#include "model/imprint_set.h"
#include "model/preview.h"
#include "model/string_table.h"
#include "shared/prompter.h"
#include "storage/save_load.h"
#include "storage/working_copy.h"

namespace k36::cli {
namespace {

// The tool never asks: a damaged imprint is reported in its output instead.
class SilentPrompter : public Prompter {
 public:
  void message(MessageKind, std::string_view, std::string_view) override {}
  std::optional<std::string> chooseOpenFile(const FileDialogRequest&) override { return {}; }
  std::optional<std::string> chooseSaveFile(const FileDialogRequest&) override { return {}; }
};

// Loads the imprints of a file one after another, never writing to it.
class ImprintReader {
 public:
  explicit ImprintReader(const std::string& path) : m_copy(path, m_prompter, m_strings) {}
  bool load(int imprint) { return m_copy.loadImprint(m_set, imprint); }
  const ImprintSet& set() const { return m_set; }
  int blockCount(Line line) const { return m_preview.blockCount(line); }

 private:
  StringTable m_strings = StringTable::german();
  Preview m_preview{m_strings};
  ImprintSet m_set{m_preview, m_strings};
  SilentPrompter m_prompter;
  WorkingCopy m_copy;
};

bool refuseNonImprintFile(const std::string& path, std::ostream& err) {
  SaveLoad file;
  const FileCheckResult check = file.checkImprintFile(path, false);
  if (check == FileCheckResult::Unavailable) {
    err << path << ": cannot be read\n";
    return true;
  }
  if (check == FileCheckResult::NotImprintFile) {
    err << path << ": not an imprint file\n";
    return true;
  }
  return false;
}

std::string lineLabel(int imprint, Line line) {
  return std::to_string(displayNumber(imprint)) + lineLetter(line);
}

// Loads every imprint of the file in turn and hands each to report; the exit
// status says whether all of them loaded.
template <typename Report>
int reportEachImprint(const std::string& path, std::ostream& err, Report report) {
  if (refuseNonImprintFile(path, err)) return kExitRefused;
  ImprintReader reader(path);
  bool allLoaded = true;
  for (int imprint = 1; imprint <= kImprintCount; ++imprint) {
    const bool loaded = reader.load(imprint);
    allLoaded = allLoaded && loaded;
    report(reader, imprint, loaded);
  }
  return allLoaded ? kExitOk : kExitRefused;
}

void renderLine(std::ostream& out, const ImprintReader& reader, Line line) {
  const ImprintSet& set = reader.set();
  out << cp1252ToUtf8(set.lineExpression(line)) << '\t' << cp1252ToUtf8(set.renderedLine(line))
      << '\t' << set.remainingChars(line) << '\t' << reader.blockCount(line) << '\n';
}

}  // namespace

int runCheck(const std::string& path, std::ostream& out, std::ostream& err) {
  return reportEachImprint(path, err, [&](const ImprintReader&, int imprint, bool loaded) {
    out << displayNumber(imprint) << '\t' << (loaded ? "ok" : "damaged") << '\n';
  });
}

int runRender(const std::string& path, std::ostream& out, std::ostream& err) {
  return reportEachImprint(path, err, [&](const ImprintReader& reader, int imprint, bool loaded) {
    for (Line line : kLines) {
      out << lineLabel(imprint, line) << '\t';
      if (loaded)
        renderLine(out, reader, line);
      else
        out << "damaged\n";
    }
  });
}

}  // namespace k36::cli
