// Reading line records: entries, where a record ends and where it is damaged.
#include "model/line_record.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace k36 {
namespace {

// "position:kind:expression" per entry, then "|" and the damage position.
std::string readAll(std::string_view record) {
  // Reads entries until next gives an empty optional, then appends damagedAt, where 0 means no
  // damage was found.
  LineRecordReader reader(record);
  std::string text;
  while (const std::optional<LineEntry> entry = reader.next()) {
    text += std::to_string(entry->position) + ':' + std::to_string(kindNumber(entry->kind)) + ':' +
            std::string(entry->expression) + ' ';
  }
  return text + '|' + std::to_string(reader.damagedAt());
}

struct Case {
  const char* record;
  const char* read;
};

void expectReads(std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(readAll(c.record), c.read) << c.record;
}

// A read ends without damage when a position does not rise (5 then 2, 2 then 2), lies outside 1 to
// 20, is not a number or overflows; text after a good entry or after a kind number is ignored.
TEST(LineRecordReader, ReadsEntriesUntilThePositionsStopRising) {
  expectReads({
      {"", "|0"},
      {"#1#162#\"A\"#4#156#h1+h2", "1:162:\"A\" 4:156:h1+h2 |0"},
      {"#03#162x#\"A\"", "3:162:\"A\" |0"},
      {"#5#162#\"A\"#2#162#\"B\"", "5:162:\"A\" |0"},
      {"#2#162#\"A\"#2#162#\"B\"", "2:162:\"A\" |0"},
      {"#2#162#\"A\"#0#999#x#junk", "2:162:\"A\" |0"},
      {"#21#162#\"A\"", "|0"},
      {"#x#162#\"A\"", "|0"},
      {"#99999999999999999999#162#\"A\"", "|0"},
      {"#20#162#\"A\"#junk", "20:162:\"A\" |0"},
      {"#1#156#h1+h3", "1:156:h1+h3 |0"},  // expressions are not judged here
  });
}

// For an unknown kind after a readable position the damage is that position, 3 after #3#999; where
// the record breaks off or a position cannot be read, it is the one after the last good entry, 2
// after an entry at 1 and 5 after one at 4.
TEST(LineRecordReader, StopsAtDamageAndSaysWhere) {
  expectReads({
      {"#3#156", "|1"},
      {"#1#162#\"A\"#5#162", "1:162:\"A\" |2"},
      {"#1#162#", "|1"},
      {"#1##x", "|1"},
      {"#1#162#\"A\"#3#999#x", "1:162:\"A\" |3"},
      {"#1#162#\"A\"#3#240#x", "1:162:\"A\" |3"},
      {"#1#162#\"A\"#3#abc#x", "1:162:\"A\" |3"},
      {"junk#1#162#\"A\"", "|1"},
      {"#4#162#\"A\"##", "4:162:\"A\" |5"},
  });
}

}  // namespace
}  // namespace k36
