/*
 * Tests the two functions that only rework text and so need no terminal.
 */
#include "common/terminal/capabilities.h"

#include <gtest/gtest.h>

namespace terminal {
namespace {

TEST(WithoutPadding, DropsDelayMarksAndKeepsEverythingElse) {
  EXPECT_EQ(WithoutPadding("\x1b[?1049l"), "\x1b[?1049l");
  EXPECT_EQ(WithoutPadding("\x1b[H\x1b[2J$<50>"), "\x1b[H\x1b[2J");
  // Marks go wherever they stand, with their '*' and '/' flags; the text between and after them is
  // joined.
  EXPECT_EQ(WithoutPadding("$<5*/>\x1b[m$<2>x"), "\x1b[mx");
  // A '$' counts as a mark only when '<' follows directly.
  EXPECT_EQ(WithoutPadding("cost $5"), "cost $5");
  EXPECT_EQ(WithoutPadding("$<unclosed"), "$<unclosed");
  EXPECT_EQ(WithoutPadding(""), "");
}

TEST(NormalModeCursorKey, TurnsTheKeypadFormIntoTheNormalForm) {
  EXPECT_EQ(NormalModeCursorKey("\x1bOA"), "\x1b[A");
  EXPECT_EQ(NormalModeCursorKey("\x1bOH"), "\x1b[H");
  EXPECT_EQ(NormalModeCursorKey("\x1b[A"), "");   // already the normal form
  EXPECT_EQ(NormalModeCursorKey("\x1b[1~"), "");  // Home as some terminals send it
  EXPECT_EQ(NormalModeCursorKey("\x1bO"), "");
  // The form is exactly three bytes, so one more or one fewer gives an empty result.
  EXPECT_EQ(NormalModeCursorKey("\x1bOAB"), "");
  EXPECT_EQ(NormalModeCursorKey(""), "");
}

}  // namespace
}  // namespace terminal
