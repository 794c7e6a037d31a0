// The contents the crash-safety runs write.
#include "versions.h"

#include "model/format_presets.h"

namespace k36::crash {
namespace {

// Only the imprint, text and export path are set; every other field keeps its ProgramSettings
// default.
ProgramSettings firstSettings() {
  ProgramSettings settings;
  settings.currentImprint = "1";
  settings.text = "EINGANG";
  settings.exportPath = "/home/post/stempel/eingang.pce";
  return settings;
}

ProgramSettings secondSettings() {
  ProgramSettings settings;
  settings.currentImprint = "3";
  settings.numbering.applyNumberingFormat("NNNN", "n5+n6+n7+n8");
  // The literal is split in two because a hexadecimal escape takes in every hex digit that follows
  // it, and the next letter, B, is one.
  settings.text =
      "ERLEDIGT \xDC"
      "BERTRAG";
  settings.exportPath = "/home/post/stempel/erledigt.pce";
  // Preset 1 of the time list and preset 2 of the date list give values that differ from the first
  // version's defaults.
  settings.clockFormat =
      FormatSetting::fromExpression(std::string(timePresets()[1].expression), timePresets());
  settings.dateFormat =
      FormatSetting::fromExpression(std::string(datePresets()[2].expression), datePresets());
  return settings;
}

}  // namespace

const std::array<ImprintVersion, 2>& imprintVersions() {
  // This array is built once on first call; its indexes 0 and 1 are the values versionOfRound
  // returns.
  static const std::array<ImprintVersion, 2> versions{{
      {"#1#162#\"EINGANG\"", "#1#242#y1+y2+y3+y4+\"-\"+mo1+mo2+\"-\"+d1+d2"},
      {"#3#162#\"ERLEDIGT AM\"", "#2#211#d1+d2+\".\"+mo1+mo2+\".\"+y3+y4#12#214#n5+n6+n7+n8"},
  }};
  return versions;
}

std::vector<std::string> sectionLines(const ImprintVersion& version) {
  // Only lines [2A] and [2B] differ between the two versions; lines [3B] to [4B] carry no record.
  return {"[1A]#1#162#\"POST\"#6#156#h1+h2+\":\"+m1+m2",
          "[1B]#1#211#d1+d2+\".\"+mo1+mo2+\".\"+y1+y2+y3+y4",
          "[2A]" + version.recordA,
          "[2B]" + version.recordB,
          "[3A]#1#214#n3+n4+n5+n6+n7+n8",
          "[3B]",
          "[4A]",
          "[4B]"};
}

const std::array<ProgramSettings, 2>& settingsVersions() {
  static const std::array<ProgramSettings, 2> versions{firstSettings(), secondSettings()};
  return versions;
}

}  // namespace k36::crash
