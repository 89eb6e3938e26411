/*
 * Reads short texts through LineReader and compares the lines, the line count and the findings.
 * Most cases go through AllLines, which drains a reader with Next.
 */
#include "common/text/line_reader.h"

#include <gtest/gtest.h>

#include <vector>

namespace text {
namespace {

std::vector<std::string> AllLines(const std::string& content, std::size_t max,
                                  Diagnostics* sink = nullptr) {
  LineReader reader(content, max, "test.txt", sink);
  std::vector<std::string> lines;
  while (auto line = reader.Next()) lines.push_back(*line);
  return lines;
}

TEST(LineReader, AcceptsLfAndCrlfEndsAndALastLineWithoutEnd) {
  EXPECT_EQ(AllLines("a\r\nb\nc", 80), (std::vector<std::string>{"a", "b", "c"}));
  // An empty line in the middle counts as a line, but the LF that closes the last line starts no
  // further one.
  EXPECT_EQ(AllLines("a\n\nb\n", 80), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_TRUE(AllLines("", 80).empty());
}

TEST(LineReader, CtrlZEndsTheFile) {
  // The LF after the Ctrl-Z lies outside the bytes searched, so "b" ends at the Ctrl-Z like a last
  // line without an end.
  EXPECT_EQ(AllLines("a\r\nb\x1a\r\nc\r\n", 80), (std::vector<std::string>{"a", "b"}));
  // The literal is split because a hex escape takes all hex digits after it, "abc" included.
  EXPECT_TRUE(AllLines("\x1a"
                       "abc",
                       80)
                  .empty());
}

TEST(LineReader, CutsLongLinesAtTheFormatsLengthAndSkipsTheRest) {
  const std::string longLine(300, 'x');
  Diagnostics sink;
  auto lines = AllLines(longLine + "\nnext\n", 80, &sink);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(80, 'x'));
  EXPECT_EQ(lines[1], "next");
  // This call passes no sink, so its cut leaves no entry and the count below stays at one.
  EXPECT_EQ(AllLines(longLine, 255)[0].size(), 255u);
  ASSERT_EQ(sink.entries().size(), 1u);
  EXPECT_EQ(sink.entries()[0].file, "test.txt");
  EXPECT_EQ(sink.entries()[0].line, 1);
}

TEST(LineReader, ALineOfExactlyTheLengthIsWholeAndOneMoreIsCut) {
  Diagnostics sink;
  auto lines = AllLines(std::string(80, 'a') + "\r\n" + std::string(81, 'b') + "\r\n", 80, &sink);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(80, 'a'));
  EXPECT_EQ(lines[1], std::string(80, 'b'));
  ASSERT_EQ(sink.entries().size(), 1u);
  EXPECT_EQ(sink.entries()[0].line, 2);
}

TEST(LineReader, CountsLines) {
  LineReader reader("a\nb\n", 80);
  reader.Next();
  reader.Next();
  EXPECT_EQ(reader.lineNumber(), 2);
  // A read at the end returns none before it touches the counter, so lineNumber would still be 2.
  EXPECT_FALSE(reader.Next().has_value());
  EXPECT_TRUE(reader.AtEnd());
}

}  // namespace
}  // namespace text
