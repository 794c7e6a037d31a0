// The imprint file format shared by ".pce" files and the working copy: a
// header line and eight section lines "[" key "]" record, each ending CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/line_record.h"

namespace k36 {

enum class FileCheckResult : int {
  Unavailable = -1,
  NotImprintFile = 0,
  Writable = 1,
  Created = 2,
  ReadOnly = 3
};

inline constexpr std::string_view kHeaderLine = "KALVOR Marquetto K36:";
// The key of a line without a "]" after its first character. A key never
// holds "]", so findSection never finds such a line, even when asked for this.
inline constexpr std::string_view kNoSectionKey = "]";

// A line of a file and the text to put in its place.
struct LineReplacement {
  int index = -1;
  std::string text;
};

// Line-level access to imprint files, through which every reader and writer
// of the program works. Each operation opens the file, does its work and lets
// it go again; while it runs the file is locked against other processes, and
// every write replaces the whole file atomically, so a crash or a full disk
// leaves the old or the new file, never a shortened one. The line list lives
// only inside loadLines/saveLines and replaceLine. Lines are read up to LF or
// CR LF (a last line without a line end counts) and written with CR LF.
class SaveLoad {
 public:
  virtual ~SaveLoad();

  // Creates the file (not its folders), or makes an existing one empty.
  bool emptyFile(const std::string& path);
  // Adds text and CR LF at the end of an existing file; a missing file stays missing.
  bool appendLine(const std::string& path, std::string_view text);
  // Line index of the file (0 is the header) without its line end; "" for
  // index -1, a line past the end or an unreadable file.
  std::string readLine(const std::string& path, int index);
  // Index of the first line after the header whose key equals key (byte for
  // byte), or -1.
  int findSection(const std::string& path, std::string_view key);
  // The text between the line's first character and the next "]".
  static std::string sectionKey(std::string_view line);
  // The text after the line's first "]"; "" when it has none.
  static std::string sectionRecord(std::string_view line);
  // Fills the line list with every line after the header; false when unreadable.
  bool loadLines(const std::string& path);
  // Rewrites the file as the header and the list's lines, then empties the list.
  bool saveLines(const std::string& path);
  // Replaces line index (1 or more) by text. 0 on success; 1 when there is no
  // such line or the file cannot be read or rewritten, the file then unchanged.
  int replaceLine(const std::string& path, int index, std::string_view text);
  // Replaces several lines in one rewrite, so a crash leaves all of them old
  // or all new. 0 on success; 1, the file unchanged, when any index names no
  // line after the header or the file cannot be read or rewritten.
  int replaceLines(const std::string& path, const std::vector<LineReplacement>& replacements);
  FileCheckResult checkImprintFile(const std::string& path, bool create);
  // Creates every folder on the path; the last component is the file's name.
  static void createFolders(const std::string& path);
  // Takes the field after the leading "#" off the front of record (up to the
  // next "#"), or returns kFieldErrorMarker with record unchanged when the
  // record does not start with "#" and with record advanced when the field is empty.
  static std::string nextField(std::string& record);
  // Rewrites the file as the empty imprint set: the header and the tags [1A] to [4B].
  bool resetWorkingCopy(const std::string& path);
  // Rewrites the file as the header line alone.
  bool createEmptyImprintFile(const std::string& path);
  // Every line of the file, the header included; false when unreadable.
  bool readAllLines(const std::string& path, std::vector<std::string>& lines);
  // The header and sectionLines as the whole file, in one atomic write.
  bool writeImprintFile(const std::string& path, const std::vector<std::string>& sectionLines);

 private:
  std::vector<std::string> m_lines;
};

}  // namespace k36
