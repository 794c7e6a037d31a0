// The start-up read chain with its defaults, and the values written at exit.
#include "storage/program_settings.h"

#include <gtest/gtest.h>

#include "support/imprint_files.h"
#include "support/memory_settings.h"
#include "support/temp_dir.h"

namespace k36 {
namespace {

using test::kEmptySet;
const char* const kTwelveHour = "am1+am2+ah1+ah2+\":\"+m1+m2";         // the second time preset
const char* const kIsoDate = "y1+y2+y3+y4+\"-\"+mo1+mo2+\"-\"+d1+d2";  // the second date preset
// Matches no date preset, so it loads with kOwnFormatControl instead of a preset's control.
const char* const kOwnDate = "d1+d2+\"/\"+mo1+mo2";

class ProgramSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::writeFile(workingCopy, kEmptySet);
    store.values = {
        {"FTDI USB", "0"},
        {"Com Port", "COM3"},
        {"Line", "3"},
        {"Number", "NNNN"},
        {"Number format", "n5+n6+n7+n8"},
        {"Text", "ABC"},
        {"ExportPath", "/home/u/set.pce"},
        {"Clock format", kTwelveHour},
        {"Date format", kOwnDate},
    };
  }

  SettingsChain load() { return loadProgramSettings(store, workingCopy, settings); }

  // What start-up makes of the store: the chain, then the defaults if it stopped.
  void loadWithDefaults() {
    if (load() == SettingsChain::Stopped) applyDefaultSettings(settings);
  }

  // exportPath is left out here because applyDefaultSettings never touches it. Each test checks it
  // separately, against how far the chain got.
  void expectDefaultsExceptExportPath() {
    EXPECT_EQ(settings.currentImprint, "1");
    EXPECT_EQ(settings.numbering.numberingTemplate(), "NNNNNN");
    EXPECT_EQ(settings.numbering.numberingExpression(), "n3+n4+n5+n6+n7+n8");
    EXPECT_EQ(settings.numbering.lengthIndex(), 5);
    EXPECT_EQ(settings.text, "");
    EXPECT_EQ(settings.clockFormat.expression, "h1+h2+\":\"+m1+m2");
    EXPECT_EQ(settings.clockFormat.presetControl, 1123);
    EXPECT_EQ(settings.dateFormat.expression, "d1+d2+\".\"+mo1+mo2+\".\"+y1+y2+y3+y4");
    EXPECT_EQ(settings.dateFormat.presetControl, 1123);
  }

  test::TempDir dir;
  std::string workingCopy = dir.file("lines.pce");
  test::MemorySettings store;
  ProgramSettings settings;
};

// The second time preset loads as 1124, one above the default's 1123. No writes are made because a
// port choice already exists.
TEST_F(ProgramSettingsTest, WholeChainIsTakenOver) {
  EXPECT_EQ(load(), SettingsChain::Complete);
  EXPECT_EQ(settings.currentImprint, "3");
  EXPECT_EQ(settings.numbering.numberingTemplate(), "NNNN");
  EXPECT_EQ(settings.numbering.numberingExpression(), "n5+n6+n7+n8");
  EXPECT_EQ(settings.numbering.lengthIndex(), 3);
  EXPECT_EQ(settings.text, "ABC");
  EXPECT_EQ(settings.exportPath, "/home/u/set.pce");
  EXPECT_EQ(settings.clockFormat.expression, kTwelveHour);
  EXPECT_EQ(settings.clockFormat.presetControl, 1124);
  EXPECT_EQ(settings.dateFormat.expression, kOwnDate);
  EXPECT_EQ(settings.dateFormat.presetControl, kOwnFormatControl);
  EXPECT_TRUE(store.writes.empty()) << "an existing port choice is left alone";
}

// An empty store and no working copy stop the chain. The only write is the port choice FTDI USB =
// 1.
TEST_F(ProgramSettingsTest, FirstRunWritesThePortChoiceAndTakesEveryDefault) {
  store.values.clear();
  std::remove(workingCopy.c_str());
  settings.exportPath = "left over";
  loadWithDefaults();
  expectDefaultsExceptExportPath();
  EXPECT_EQ(settings.exportPath, "left over") << "the defaults never touch the path";
  ASSERT_EQ(store.writes.size(), 1u);
  EXPECT_EQ(store.writes[0], std::make_pair(std::string("FTDI USB"), std::string("1")));
}

TEST_F(ProgramSettingsTest, LineWithoutItsSectionStopsTheChainAtOnce) {
  // Only a plain number whose section exists is accepted. Out of range, zero, a leading zero,
  // empty, a suffix or a trailing space all stop the chain before ExportPath is read.
  for (const char* line : {"5", "0", "03", "", "1A", "3 "}) {
    store.values["Line"] = line;
    settings = ProgramSettings();
    loadWithDefaults();
    expectDefaultsExceptExportPath();
    EXPECT_EQ(settings.exportPath, "") << "Line " << line << " stops before ExportPath";
  }
  store.values["Line"] = "3";
  test::writeFile(workingCopy, "KALVOR Marquetto K36:\r\n[1A]\r\n[1B]\r\n");
  loadWithDefaults();
  EXPECT_EQ(settings.currentImprint, "1") << "no section 3A in the working copy";
}

// emptyStops tells whether an empty value stops the link; only Text and ExportPath accept empty,
// while a missing key always stops. exportPathAfter is set only for links read after ExportPath.
TEST_F(ProgramSettingsTest, EachLinkStopsOnAMissingOrEmptyValue) {
  struct Case {
    const char* name;
    bool emptyStops;
    const char* exportPathAfter;  // a path read before the break survives it
  };
  const Case cases[] = {
      {"Number", true, ""},
      {"Number format", true, ""},
      {"Text", false, ""},
      {"ExportPath", false, ""},
      {"Clock format", true, "/home/u/set.pce"},
      {"Date format", true, "/home/u/set.pce"},
  };
  for (const Case& c : cases) {
    for (const bool missing : {false, true}) {
      // SetUp restores the full store and the working copy before each variant.
      SetUp();
      if (missing)
        store.values.erase(c.name);
      else
        store.values[c.name] = "";
      settings = ProgramSettings();
      const bool stops = missing || c.emptyStops;
      EXPECT_EQ(load(), stops ? SettingsChain::Stopped : SettingsChain::Complete) << c.name;
      if (!stops) continue;
      applyDefaultSettings(settings);
      expectDefaultsExceptExportPath();
      EXPECT_EQ(settings.exportPath, c.exportPathAfter)
          << c.name << (missing ? " missing" : " empty");
    }
  }
}

TEST_F(ProgramSettingsTest, EmptyTextAndExportPathAreTakenOver) {
  store.values["Text"] = "";
  store.values["ExportPath"] = "";
  settings.text = "old";
  settings.exportPath = "old";
  EXPECT_EQ(load(), SettingsChain::Complete);
  EXPECT_EQ(settings.text, "");
  EXPECT_EQ(settings.exportPath, "");
}

// 259 characters are accepted and 260 stop the chain at that link. A long Date format comes after
// ExportPath, so the path read before it survives.
TEST_F(ProgramSettingsTest, ValueOf260CharactersStopsTheChainAtItsLink) {
  store.values["Text"] = std::string(259, 'A');
  EXPECT_EQ(load(), SettingsChain::Complete);
  EXPECT_EQ(settings.text, std::string(259, 'A'));

  store.values["Text"] = std::string(260, 'A');
  settings = ProgramSettings();
  loadWithDefaults();
  expectDefaultsExceptExportPath();
  EXPECT_EQ(settings.exportPath, "");

  SetUp();
  store.values["Date format"] = std::string(260, 'd');
  settings = ProgramSettings();
  loadWithDefaults();
  expectDefaultsExceptExportPath();
  EXPECT_EQ(settings.exportPath, "/home/u/set.pce");
}

// Exactly these seven keys are written, in this order, while FTDI USB and Com Port keep their
// values. Reading them back then completes the chain.
TEST_F(ProgramSettingsTest, ClosingWritesExactlySevenValuesInOrder) {
  settings.currentImprint = "2";
  settings.numbering.applyNumberingFormat("NNN", "n6+n7+n8");
  settings.text = "";
  settings.exportPath = "/home/u/a.pce";
  settings.clockFormat = FormatSetting::fromExpression(kTwelveHour, timePresets());
  settings.dateFormat = FormatSetting::fromExpression(kIsoDate, datePresets());
  EXPECT_EQ(settings.dateFormat.presetControl, 1124);
  saveProgramSettings(store, settings);

  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Date format", kIsoDate},
      {"Clock format", kTwelveHour},
      {"Number format", "n6+n7+n8"},
      {"Line", "2"},
      {"Text", ""},
      {"Number", "NNN"},
      {"ExportPath", "/home/u/a.pce"},
  };
  EXPECT_EQ(store.writes, expected);
  EXPECT_EQ(store.values["FTDI USB"], "0");
  EXPECT_EQ(store.values["Com Port"], "COM3");

  ProgramSettings reread;
  EXPECT_EQ(loadProgramSettings(store, workingCopy, reread), SettingsChain::Complete);
  EXPECT_EQ(reread.dateFormat.expression, kIsoDate);
  EXPECT_EQ(reread.numbering.numberingTemplate(), "NNN");
}

}  // namespace
}  // namespace k36
