// Reading an imprint file's section lines and putting the shown imprint among them.
#include "storage/section_lines.h"

#include "model/line.h"
#include "storage/save_load.h"
#include "storage/working_copy.h"

namespace k36 {

// An empty file fails too; readAllLines drops line ends, so the header compares whole.
bool readSectionLines(const std::string& path, std::vector<std::string>& sectionLines) {
  SaveLoad file;
  std::vector<std::string> lines;
  if (!file.readAllLines(path, lines) || lines.empty() || lines.front() != kHeaderLine)
    return false;
  sectionLines.assign(lines.begin() + 1, lines.end());
  return true;
}

void putShownImprint(const ImprintSet& set, std::vector<std::string>& sectionLines) {
  for (Line line : kLines) {
    // Its key comes from the built line itself.
    const std::string text = storedSectionLine(set, line);
    const std::string key = SaveLoad::sectionKey(text);
    // Only the first line with the key is replaced; when no line has it, the section is not added.
    for (std::string& section : sectionLines) {
      if (SaveLoad::sectionKey(section) == key) {
        section = text;
        break;
      }
    }
  }
}

}  // namespace k36
