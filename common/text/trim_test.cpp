/*
 * Checks the trimming, comment, upper-case, cutting and replacing helpers on short literals,
 * mostly through the functions that return strings.
 */
#include "common/text/trim.h"

#include <gtest/gtest.h>

namespace text {
namespace {

TEST(Trim, RemovesBlanksOnTheAskedSides) {
  EXPECT_EQ(TrimLeft("  a b  "), "a b  ");
  EXPECT_EQ(TrimRight("  a b  "), "  a b");
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("   "), "");
}

TEST(Trim, RecordStartLineDropsCommentThenLeadingBlanks) {
  EXPECT_EQ(RecordStartLine("   Elf;M;# the fair folk"), "Elf;M;");
  // An empty result is how a line with only a comment looks to a reader.
  EXPECT_EQ(RecordStartLine("   # only a comment"), "");
}

TEST(Trim, UpperTextChangesOnlyAsciiLetters) {
  // 0x81 is a small u with umlaut in CP437; it keeps its byte.
  EXPECT_EQ(UpperText("noIni 1\x81"), "NOINI 1\x81");
}

TEST(Trim, CutAndReplaceFirst) {
  EXPECT_EQ(Cut("abcdef", 3), "abc");
  EXPECT_EQ(Cut("ab", 3), "ab");
  std::string line = "a;b;c";
  EXPECT_TRUE(ReplaceFirst(line, ';', ','));
  EXPECT_EQ(line, "a,b;c");
  EXPECT_FALSE(ReplaceFirst(line, '.', ','));
}

}  // namespace
}  // namespace text
