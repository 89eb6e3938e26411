/*
 * Checks the copier on short texts, looking both at what each call returns and at what has reached
 * the output. Taken output shows CRLF after every line, although the inputs use LF.
 */
#include "tools/common/record_copier.h"

#include <gtest/gtest.h>

namespace tools {
namespace {

TEST(RecordCopier, BeforeAHeaderCopiesCommentsAndDropsLinesWithoutContent) {
  RecordCopier copier("# first\n\n    \n   # indented\nHeader; # note\n");
  EXPECT_EQ(copier.NextHeader(), "Header; # note");  // as it stands
  EXPECT_EQ(copier.NextHeader(), std::nullopt);
  EXPECT_EQ(copier.TakeOutput(), "# first\r\n   # indented\r\n");
}

// Only blanks are removed from the front of a line, so a tab counts as content.
TEST(RecordCopier, TakesALineStartingWithATabAsAHeaderAsTheReadersDo) {
  RecordCopier copier("\t\n");
  EXPECT_EQ(copier.NextHeader(), "\t");
}

TEST(RecordCopier, CopiesBlocksAndTellsWhenTheInputEndsInsideOne) {
  RecordCopier copier("a\n.b\nc;d\ne\nf.\n");
  EXPECT_TRUE(copier.CopyThroughLineStarting('.'));
  EXPECT_TRUE(copier.CopyThrough(';'));
  EXPECT_TRUE(copier.CopyLines(1));
  EXPECT_FALSE(copier.CopyThrough(';'));  // "f." is copied, then the input ends
  // The end of the input is lasting: a further call fails again and writes nothing.
  EXPECT_FALSE(copier.CopyLines(1));
  EXPECT_EQ(copier.TakeOutput(), "a\r\n.b\r\nc;d\r\ne\r\nf.\r\n");
}

TEST(RecordCopier, ReadsABlockWithoutWritingIt) {
  RecordCopier copier("x,\ny;\nz\n");
  std::vector<std::string> lines;
  EXPECT_TRUE(copier.ReadThrough(';', lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"x,", "y;"}));
  // ReadThrough appends to the vector, so the first block must be cleared out.
  lines.clear();
  EXPECT_FALSE(copier.ReadThrough(';', lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"z"}));
  EXPECT_EQ(copier.TakeOutput(), "");
}

}  // namespace
}  // namespace tools
