// The rules every settings store shares: the read limit and the bytes a
// value or a name may hold.
#include "storage/settings_store.h"

#include <gtest/gtest.h>

#include "support/memory_settings.h"

namespace k36 {
namespace {

TEST(SettingsStore, ValueOf260BytesOrMoreCannotBeRead) {
  test::MemorySettings store;
  struct Case {
    std::size_t length;
    int readable;
  };
  // 259 bytes can still be read, and 260 or more cannot; a failed read clears the output to ""
  // instead of leaving "old".
  for (const Case c : {Case{0, 1}, Case{259, 1}, Case{260, 0}, Case{261, 0}, Case{4000, 0}}) {
    const std::string value(c.length, 'N');
    ASSERT_EQ(store.writeSetting(value, kSettingNumber), 1) << c.length;
    std::string read = "old";
    EXPECT_EQ(store.readSetting(kSettingNumber, read), c.readable) << c.length;
    EXPECT_EQ(read, c.readable ? value : "") << c.length;
  }
}

TEST(SettingsStore, RefusesValuesAndNamesAValueLineCannotHold) {
  test::MemorySettings store;
  // Values holding NUL, CR or LF are refused, and so are names that are empty or hold '=', CR or
  // LF; none of them reaches writes.
  const std::string refusedValues[] = {std::string("A\0B", 3), "A\rB", "A\nB", "AB\r\n"};
  for (const std::string& value : refusedValues)
    EXPECT_EQ(store.writeSetting(value, kSettingText), 0) << value;
  for (const char* name : {"", "A=B", "A\nB", "A\rB"})
    EXPECT_EQ(store.writeSetting("1", name), 0) << name;
  EXPECT_TRUE(store.writes.empty());

  std::string any;
  // Every other byte from 1 to 255 is stored and read back unchanged.
  for (int byte = 1; byte < 256; ++byte)
    if (byte != '\r' && byte != '\n') any += static_cast<char>(byte);
  EXPECT_EQ(store.writeSetting(any, kSettingText), 1);
  std::string read;
  EXPECT_EQ(store.readSetting(kSettingText, read), 1);
  EXPECT_EQ(read, any);
}

TEST(SettingsStore, ValuesWrittenTogetherLeaveOutOnlyTheRefusedOnes) {
  test::MemorySettings store;
  // Only the refused pairs are left out: four pairs with two refused return 2, and writes keeps
  // the order they were given in.
  const int written = store.writeSettings(
      {{kSettingLine, "2"}, {kSettingText, "A\nB"}, {"A=B", "1"}, {kSettingNumber, "NNN"}});
  EXPECT_EQ(written, 2);
  const std::vector<std::pair<std::string, std::string>> expected = {{"Line", "2"},
                                                                     {"Number", "NNN"}};
  EXPECT_EQ(store.writes, expected);
  EXPECT_EQ(store.writeSettings({{kSettingText, "A\rB"}}), 0);
  EXPECT_EQ(store.writes.size(), 2u);
}

TEST(SettingsStore, MissingValueReadsAsNothing) {
  test::MemorySettings store;
  // A missing value returns 0 and also clears the output.
  std::string read = "old";
  EXPECT_EQ(store.readSetting(kSettingLine, read), 0);
  EXPECT_EQ(read, "");
}

}  // namespace
}  // namespace k36
