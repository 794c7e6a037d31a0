// Rendering of line expressions into preview templates and block counts.
#include "model/preview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/element_kind.h"
#include "shared/string_ids.h"
#include "support/random_expressions.h"

namespace k36 {
namespace {

// Each test gets a fresh German string table and a Preview built on it, so letter changes and
// block counts never carry over from one test to the next.
class PreviewTest : public ::testing::Test {
 protected:
  // Declared before preview, so it is constructed first; tests that set its template letters see
  // the change in preview's next rendering.
  StringTable strings = StringTable::german();
  Preview preview{strings};
};

struct Case {
  std::string expression;
  std::string rendered;
  int blocks;
};

// Renders every case on line A, then checks the text and line A's block count, which therefore
// reflects only the case just rendered; the expression goes into each failure message.
void expectRendering(Preview& preview, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(preview.renderLine(c.expression, Line::A), c.rendered) << c.expression;
    EXPECT_EQ(preview.blockCount(Line::A), c.blocks) << c.expression;
  }
}

// With the German letters "h1+h2" gives "hh"; a literal between elements is a block of its own, so
// the time counts hour, colon and minute as 3 blocks and the date counts day, dot, month, dot and
// year as 5.
TEST_F(PreviewTest, RendersElementsAsTemplatesAndCountsTheirBlocks) {
  expectRendering(preview, {
                               {"h1+h2+\":\"+m1+m2", "hh:mm", 3},
                               {"am1+am2+ah1+ah2+\":\"+m1+m2", "xmhh:mm", 4},
                               {"d1+d2+\".\"+mo1+mo2+\".\"+y1+y2+y3+y4", "TT.MM.JJJJ", 5},
                               {"d1+d2+\".\"+ao1+ao2+ao3+ao4+\" \"+y3+y4", "TT.MMMM JJ", 4},
                               {"n3+n4+n5+n6+n7+n8", "NNNNNN", 1},
                               {"\" \"+\" \"+h1+h2+\":\"+m1+m2", "  hh:mm", 3},
                               {"", "", 0},
                           });
}

// Quoted text is copied byte for byte, including "+", "&" and bytes above 127, and each literal
// counts as one block.
TEST_F(PreviewTest, TextLiteralsStandAsThemselves) {
  expectRendering(preview, {
                               {"\"A&B\"", "A&B", 1},
                               {"\" \"", " ", 0},    // a lone blank opens no block
                               {"\"  \"", "  ", 1},  // two blanks are text
                               {"\"A+B\"", "A+B", 1},
                               {"\"&&\"", "&&", 1},
                               {"\"\xC4\x80\"", "\xC4\x80", 1},
                           });
}

// With 17 distinct letters the output shows each token's index: ah reuses h's letters, ao1 to ao4
// begin on mo's two, and all eight n tokens share the last letter; the nine element kinds give 9
// blocks.
TEST_F(PreviewTest, EveryTokenTakesItsOwnLetter) {
  strings.set(kStrTemplateLetters, "abcdefghijklmnopq");
  expectRendering(preview, {{"h1h2ah1ah2m1m2am1am2d1d2mo1mo2ao1ao2ao3ao4y1y2y3y4"
                             "n1n2n3n4n5n6n7n8",
                             "ababcdefghijijklmnopqqqqqqqq", 9}});
}

TEST_F(PreviewTest, ReadsTheTemplateLettersAtEveryRendering) {
  EXPECT_EQ(preview.renderLine("h1+h2", Line::A), "hh");
  // In this table d1 and d2 read the seventh and eighth letters, here "DD".
  strings.set(kStrTemplateLetters, "HHMMAMDDMMMMYYYYN");
  EXPECT_EQ(preview.renderLine("h1+h2+\":\"+d1+d2", Line::A), "HH:DD");
}

// A token whose letter lies past the end of the letters renders "?": with "hhm", m2 asks for the
// fourth letter. Even with no letters at all, the n group still counts one block.
TEST_F(PreviewTest, ShortTemplateLettersNeverReadBeyondTheirEnd) {
  strings.set(kStrTemplateLetters, "hhm");
  EXPECT_EQ(preview.renderLine("h1+h2+\":\"+m1+m2", Line::A), "hh:m?");
  strings.set(kStrTemplateLetters, "");
  EXPECT_EQ(preview.renderLine("n7+n8", Line::A), "??");
  EXPECT_EQ(preview.blockCount(Line::A), 1);
}

// Characters that complete no known token produce nothing. The block counts show that "h2" alone,
// after skipped text, opens no block, while "m1" after "hx" does, and a bare opening quote still
// opens one.
TEST_F(PreviewTest, SkipsWhatFormsNoTokenWithoutOutput) {
  expectRendering(preview, {
                               {"1h1", "h", 1},
                               {"o+#+X+h2", "h", 0},
                               {"hx+m1", "m", 1},  // an unknown token text is dropped
                               {"mox+m2", "m", 0},
                               {"h", "", 0},  // cut short by the end of the expression
                               {"h1+mo", "h", 1},
                               {"h1+a", "h", 1},
                               {"h1+am", "h", 1},
                               {"+++", "", 0},
                               {"\"AB", "AB", 1},  // an unclosed literal runs to the end
                               {"h1+\"", "h", 2},
                               {"\"", "", 1},
                           });
}

// Line A keeps its count of 3 while line B is rendered twice, and a Preview that has rendered
// nothing reports 0 for both lines.
TEST_F(PreviewTest, KeepsOneBlockCountPerLine) {
  preview.renderLine("h1+h2+\":\"+m1+m2", Line::A);
  preview.renderLine("n8", Line::B);
  EXPECT_EQ(preview.blockCount(Line::A), 3);
  EXPECT_EQ(preview.blockCount(Line::B), 1);

  preview.renderLine("\"A\"+\"B\"", Line::B);
  EXPECT_EQ(preview.blockCount(Line::A), 3);
  EXPECT_EQ(preview.blockCount(Line::B), 2);

  const Preview fresh(strings);
  EXPECT_EQ(fresh.blockCount(Line::A), 0);
  EXPECT_EQ(fresh.blockCount(Line::B), 0);
}

// Line A: a time and a four-digit date with literals (3 + 5 blocks); line B
// gathers text elements until both lines together pass the block limit.
TEST_F(PreviewTest, BlocksOfBothLinesAddUpAgainstTheLimit) {
  preview.renderLine("h1+h2+\":\"+m1+m2+d1+d2+\".\"+mo1+mo2+\".\"+y1+y2+y3+y4", Line::A);
  ASSERT_EQ(preview.blockCount(Line::A), 8);
  struct Row {
    int texts;
    int total;
    bool tooMany;
  };
  // Each quoted text in line B adds one block to line A's 8, so 7 texts make 15 and still pass,
  // while 8 make 16 and exceed kBlockLimit; the rows thus pin the limit at 15.
  for (const Row row :
       {Row{5, 13, false}, Row{6, 14, false}, Row{7, 15, false}, Row{8, 16, true}}) {
    std::string lineB = "\"A\"";
    // Joins row.texts literals with "+"; for example, 3 gives "A"+"B"+"B".
    for (int i = 1; i < row.texts; ++i) lineB += "+\"B\"";
    preview.renderLine(lineB, Line::B);
    const int total = preview.blockCount(Line::A) + preview.blockCount(Line::B);
    EXPECT_EQ(total, row.total) << row.texts;
    EXPECT_EQ(total > kBlockLimit, row.tooMany) << row.texts;
  }
}

// Fed in pieces of any length, a growing line gives after each piece what a
// rendering of everything so far gives, blocks included; the pieces cut
// tokens, quotes and lone blanks apart.
TEST_F(PreviewTest, GrowingLineRendersAsTheWholeSoFar) {
  // A second Preview renders each prefix whole and serves as the reference the extended line must
  // match.
  Preview whole(strings);
  // The fixed cases add lone and double blanks, a quote right after a letter, and tokens cut
  // short.
  std::vector<std::string> expressions = randomExpressions(400);
  expressions.insert(expressions.end(), {"\" \"+\" \"+h1+h2+\":\"+m1+m2+\" \"+\"A\"",
                                         "mo1+mo2+\" \"+ao1+ao2+ao3+ao4+\"  \"+am1+am2+\" \"",
                                         "d1+d2+m+\" \"+a\"b\"+n7+n8"});
  for (const std::string& expression : expressions) {
    for (std::size_t pieceLength : {1, 2, 3, 5}) {
      // Restarts line B before each piece length, so extending begins from an empty line.
      preview.startLine(Line::B);
      for (std::size_t end = pieceLength;; end += pieceLength) {
        const std::size_t from = end - pieceLength;
        // Stops once a piece would start at or past the end; an empty expression still runs once
        // with an empty piece from 0. With 7 bytes and pieces of 3, the pieces start at 0, 3 and
        // 6, and the last one is a single byte.
        if (from >= expression.size() && from != 0) break;
        // substr clamps end to the expression's size, so the final prefix is the whole expression.
        const std::string_view sofar = std::string_view(expression).substr(0, end);
        const std::string grown = preview.extendLine(expression.substr(from, pieceLength), Line::B);
        ASSERT_EQ(grown, whole.renderLine(sofar, Line::B)) << expression << " up to " << end;
        ASSERT_EQ(preview.blockCount(Line::B), whole.blockCount(Line::B)) << expression;
      }
    }
  }
}

// Random bytes end, and never give more than one output byte or one block
// per input byte.
TEST_F(PreviewTest, ArbitraryBytesRenderWithinBounds) {
  // The output may not be longer than the input, and the block count may not exceed the input
  // length either.
  for (const std::string& expression : randomExpressions(400)) {
    const std::string rendered = preview.renderLine(expression, Line::A);
    EXPECT_LE(rendered.size(), expression.size()) << expression;
    EXPECT_LE(static_cast<std::size_t>(preview.blockCount(Line::A)), expression.size())
        << expression;
  }
}

}  // namespace
}  // namespace k36
