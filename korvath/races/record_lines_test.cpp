/*
 * Feeds short texts to the block readers and checks both the lines returned and where the reader
 * stands afterwards, since the next block is read from there.
 */
#include "korvath/races/record_lines.h"

#include <gtest/gtest.h>

namespace races {
namespace {

using Lines = std::vector<std::string>;

text::LineReader Reader(const std::string& content) {
  return text::LineReader(content, text::kShortLine);
}

TEST(NextHeaderLine, SkipsCommentsAndBlankLinesAndKeepsTrailingBlanks) {
  auto reader = Reader("# heading\n\n   \n  # indented comment\n  Dwarf ;S;DS; # stout\nrest\n");
  // The four lines before the dwarf are skipped, making his the fifth. The comment is cut off, but
  // the blank before it stays.
  EXPECT_EQ(NextHeaderLine(reader), "Dwarf ;S;DS; ");
  EXPECT_EQ(reader.lineNumber(), 5);
  EXPECT_EQ(NextHeaderLine(reader), "rest");
  EXPECT_FALSE(NextHeaderLine(reader));
}

TEST(ReadDescription, LinesUpToTheDotWithoutTrailingBlanks) {
  auto reader = Reader("First line   \n  # kept as it stands\n\nLast.\n.   \nafter\n");
  // Inside a description '#' and leading blanks are ordinary text, unlike in a header.
  EXPECT_EQ(ReadDescription(reader), (Lines{"First line", "  # kept as it stands", "", "Last."}));
  EXPECT_EQ(reader.Next(), "after");
}

TEST(ReadDescription, AnEmptyFirstLineKeepsNoDescription) {
  auto reader = Reader("\nSecond line.\n.\n");
  EXPECT_EQ(ReadDescription(reader), Lines{});
  auto dotOnly = Reader(".\n");
  // A lone dot gives an empty list, which is distinct from none.
  EXPECT_EQ(ReadDescription(dotOnly), Lines{});
}

TEST(ReadDescription, NoneWhenTheFileEndsFirst) {
  // ".." doesn't close the block; the line must be a single dot.
  auto reader = Reader("A line\n..\n");
  EXPECT_FALSE(ReadDescription(reader));
}

TEST(ReadLinesThrough, UpToTheFirstLineHoldingTheCloser) {
  auto reader = Reader("Warrior(12),\n  Priest, Thief;\nnext;\n");
  EXPECT_EQ(ReadLinesThrough(reader, ';'), (Lines{"Warrior(12),", "  Priest, Thief;"}));
  EXPECT_EQ(reader.Next(), "next;");
  auto unclosed = Reader("Fighter=Warrior;\nMage=Wizard;\n");
  EXPECT_FALSE(ReadLinesThrough(unclosed, '.'));
}

}  // namespace
}  // namespace races
