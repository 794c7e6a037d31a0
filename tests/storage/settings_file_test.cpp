// The settings file: "name=value" lines, atomic rewrites, and whatever a
// damaged or foreign file holds read as absent values.
#include "storage/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/other_process.h"
#include "support/temp_dir.h"

namespace k36 {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

// The settings path lies two folders deep below the temporary folder, and neither folder exists
// yet; settings is declared after path because it is built from path.
class SettingsFileTest : public ::testing::Test {
 protected:
  // Any result other than 1 turns into "<absent>", so an absent value can be told apart from an
  // empty one.
  std::string read(std::string_view name) {
    std::string value;
    return settings.readSetting(name, value) == 1 ? value : "<absent>";
  }

  test::TempDir dir;
  std::string path = dir.file("KALVOR/K36 Vodex easy/1.10.conf");
  SettingsFile settings{path};
};

TEST_F(SettingsFileTest, FirstWriteCreatesFoldersAndFile) {
  EXPECT_EQ(read(kSettingFtdiUsb), "<absent>");
  EXPECT_EQ(settings.writeSetting("1", kSettingFtdiUsb), 1);
  // Each setting is stored as a name=value line ended by LF alone.
  EXPECT_EQ(readFile(path), "FTDI USB=1\n");
  EXPECT_EQ(read(kSettingFtdiUsb), "1");
}

TEST_F(SettingsFileTest, WriteReplacesItsLineAndKeepsEveryOtherLine) {
  fs::create_directories(fs::path(path).parent_path());
  writeFile(path, "# kept\nCom Port=COM3\r\nLine=2\nno equals sign\nLine=4\nText=A=B\n");
  // Reading takes the first line with the name, drops a CR before the LF and splits at the first
  // '=' only, so Text=A=B reads as A=B.
  EXPECT_EQ(read(kSettingLine), "2") << "the first line with the name counts";
  EXPECT_EQ(read(kSettingComPort), "COM3") << "a CR LF line end is not part of the value";
  EXPECT_EQ(read(kSettingText), "A=B");

  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  EXPECT_EQ(settings.writeSetting("3", kSettingLine), 1);
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino) << "rewritten through a new file, never in place";
  EXPECT_EQ(settings.writeSetting("", kSettingExportPath), 1);
  // The rewrite drops the second Line=4, keeps every other line with its bytes and CR LF, and adds
  // the new name at the end.
  EXPECT_EQ(readFile(path),
            "# kept\nCom Port=COM3\r\nLine=3\nno equals sign\nText=A=B\nExportPath=\n");
  EXPECT_EQ(read(kSettingExportPath), "");
  EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(path).parent_path()), {}), 1)
      << "no temporary file left";
}

TEST_F(SettingsFileTest, ValuesKeepEveryWindows1252Byte) {
  const std::string value =
      "\"M\xDC"
      "NCHEN\" \x80\xA3\xA5 =#\t\xFF";
  EXPECT_EQ(settings.writeSetting(value, kSettingText), 1);
  EXPECT_EQ(read(kSettingText), value);
  // A value holding a line end is refused with 0, so it cannot add a second name=value line, and
  // the earlier value stays.
  EXPECT_EQ(settings.writeSetting("A\nExportPath=/etc/passwd", kSettingText), 0);
  EXPECT_EQ(read(kSettingExportPath), "<absent>");
  EXPECT_EQ(read(kSettingText), value);
}

TEST_F(SettingsFileTest, GarbledOrForeignFilesReadAsAbsent) {
  fs::create_directories(fs::path(path).parent_path());
  struct Case {
    const char* what;
    std::string content;
  };
  // Several cases have a well-formed Line=3 first line, yet the whole file is rejected, so one bad
  // trait hides every value in it.
  const Case cases[] = {
      {"binary bytes", std::string("\x7F"
                                   "ELF\0\0Line\0=3\n\xFF\xFE",
                                   16)},
      {"a NUL inside the value", std::string("Line=3\0\n", 8)},
      {"a blank before the =", "Line =3\n"},
      {"a name in other case", "line=3\n"},
      {"a file far too large to be ours", "Line=3\n" + std::string(70000, 'x')},
  };
  for (const Case& c : cases) {
    writeFile(path, c.content);
    EXPECT_EQ(read(kSettingLine), "<absent>") << c.what;
  }
  writeFile(path, "Line=3\n" + std::string(70000, 'x'));
  // A file rejected this way is not rewritten either, so its content stays.
  EXPECT_EQ(settings.writeSetting("1", kSettingLine), 0) << "a file not ours is left alone";
}

TEST_F(SettingsFileTest, UnreadableOrUnwritableFileFailsSilently) {
  // A folder where the file belongs can be neither read nor replaced.
  fs::create_directories(path);  // a folder where the file belongs
  EXPECT_EQ(read(kSettingLine), "<absent>");
  EXPECT_EQ(settings.writeSetting("1", kSettingLine), 0);

  fs::remove(path);
  writeFile(path, "Line=2\n");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_EQ(settings.writeSetting("3", kSettingLine), 0) << "for root too";
  EXPECT_EQ(readFile(path), "Line=2\n");
  EXPECT_EQ(read(kSettingLine), "2");

  // With an empty path nothing is read or written, and both calls report 0.
  SettingsFile nowhere("");
  std::string value;
  EXPECT_EQ(nowhere.writeSetting("1", kSettingLine), 0);
  EXPECT_EQ(nowhere.readSetting(kSettingLine, value), 0);
}

TEST_F(SettingsFileTest, FullDiskLeavesTheOldFile) {
  ASSERT_EQ(settings.writeSetting("2", kSettingLine), 1);
  const std::string before = readFile(path);
  const int written = test::runWithFileSizeLimit(
      16, [&] { return settings.writeSetting(std::string(100, 'x'), kSettingText); });
  EXPECT_EQ(written, 0);
  EXPECT_EQ(readFile(path), before);
}

TEST_F(SettingsFileTest, ValuesWrittenTogetherGoInOneRewrite) {
  ASSERT_EQ(settings.writeSetting("COM3", kSettingComPort), 1);
  // The call returns how many values it stored; a name already in the file keeps its place, and
  // new names follow in the order given.
  EXPECT_EQ(settings.writeSettings(
                {{kSettingLine, "2"}, {kSettingComPort, "COM4"}, {kSettingText, "EINGANG"}}),
            3);
  EXPECT_EQ(readFile(path), "Com Port=COM4\nLine=2\nText=EINGANG\n");

  // Room for the first new value but not for all: value by value, a full
  // disk would leave some new values beside old ones.
  const std::string before = readFile(path);
  const auto writeThree = [&] {
    return settings.writeSettings(
        {{kSettingLine, "3"}, {kSettingText, std::string(100, 'x')}, {kSettingNumber, "NN"}});
  };
  // The stored file is 34 bytes, so the limit is 42: the Line change alone would fit but the
  // 100-byte Text would not, and 0 means none of the three values landed.
  EXPECT_EQ(test::runWithFileSizeLimit(before.size() + 8, writeThree), 0);
  EXPECT_EQ(readFile(path), before);
}

}  // namespace
}  // namespace k36
