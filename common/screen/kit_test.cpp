/*
 * Checks the drawing operations, the screen's colour and save functions and Min and Max against a
 * fresh harness each time. Expected cells and attributes are written as literal bytes.
 */
#include "common/screen/kit.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"

namespace screen {
namespace {

using testing_support::Harness;

// Each text read takes 12 columns, 10 to 21, so its last character is the shadow column. That is
// blank in the top row, filled from row 6 on.
TEST(DrawFrame, DrawsDoubleLinesAndAShadowRightAndBelow) {
  Harness h;
  DrawFrame(h.screen, 10, 5, 20, 9, h.scheme);
  EXPECT_EQ(h.Text(10, 5, 12), "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB ");
  EXPECT_EQ(h.Text(10, 6, 12), "\xBA         \xBA\xB1");
  EXPECT_EQ(h.Text(10, 9, 12), "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC\xB1");
  EXPECT_EQ(h.Text(10, 10, 12), " \xB1\xB1\xB1\xB1\xB1\xB1\xB1\xB1\xB1\xB1\xB1");
  EXPECT_EQ(h.Attribute(10, 5), h.scheme[Role::kFrame]);
  EXPECT_EQ(h.screen.textColour(), h.scheme[Role::kText]);
}

TEST(DrawFrame, KeepsTheCurrentBackgroundAndLeavesTheInsideAlone) {
  Harness h;
  h.screen.WriteAt(11, 6, "inside");
  h.screen.SetBackground(1);
  DrawFrame(h.screen, 10, 5, 20, 9, h.scheme);
  EXPECT_EQ(h.Attribute(10, 5), 0x10 | h.scheme[Role::kFrame]);
  EXPECT_EQ(h.Attribute(21, 10), 0x10 | h.scheme[Role::kFrame]);  // the shadow
  EXPECT_EQ(h.Text(11, 6, 6), "inside");
  EXPECT_EQ(h.screen.background(), 1);
}

TEST(ClearBox, BlanksTheRectangleAndWhereItsShadowFalls) {
  Harness h;
  for (int y = 1; y <= 25; ++y) h.screen.WriteAt(1, y, std::string(80, 'x'));
  ClearBox(h.screen, 30, 8, 50, 15);
  // The blank part is 22 wide: columns 30 to 50 are 21, and the shadow column 51 is one more.
  EXPECT_EQ(h.Text(29, 8, 24), "x" + std::string(22, ' ') + "x");
  EXPECT_EQ(h.Text(30, 16, 22), std::string(22, ' '));
  EXPECT_EQ(h.Text(30, 17, 1), "x");
  EXPECT_EQ(h.Text(30, 7, 1), "x");
  h.screen.SetBackground(4);
  // A box of a single cell still clears cell (2, 2), where its shadow would fall.
  ClearBox(h.screen, 1, 1, 1, 1);
  EXPECT_EQ(h.Attribute(2, 2), 0x40 | h.screen.textColour());  // in the current colours
}

TEST(PaintBar, SpansFromX1RightwardsWhateverTheOrder) {
  Harness h;
  h.screen.WriteAt(1, 3, "abcdefghij");
  // With x1 = 5 and x2 = 2 the width is |2 - 5| + 1 = 4, counted rightwards from 5, so columns 5
  // to 8 change.
  PaintBar(h.screen, 5, 3, 2, 3, 0, 7);
  for (int x = 5; x <= 8; ++x) EXPECT_EQ(h.Attribute(x, 3), 0x70) << x;
  EXPECT_EQ(h.Attribute(4, 3), 7);
  EXPECT_EQ(h.Attribute(9, 3), 7);
  EXPECT_EQ(h.Text(1, 3, 10), "abcdefghij");
}

TEST(PaintBar, AttributeFormulaKeepsBlinkAndLowBackgroundBits) {
  Harness h;
  PaintBar(h.screen, 1, 1, 1, 1, 15 + 128, 9);  // background 9 counts as 1
  EXPECT_EQ(h.Attribute(1, 1), 1 * 16 + 143);
}

TEST(Screen, TextColourAboveFifteenBlinks) {
  Harness h;
  h.screen.SetTextColour(20);
  h.screen.SetBackground(1);
  // 20 is 16 + 4: colour 4 with the blink bit 0x80, and background 1 adds 0x10.
  EXPECT_EQ(h.screen.CurrentAttribute(), 0x10 | 4 | 0x80);
}

TEST(Screen, SaveAndRestoreGiveBackThePage) {
  Harness h;
  h.screen.WriteAt(1, 1, "before");
  h.screen.SaveScreen(1);
  h.screen.Clear();
  h.screen.RestoreScreen(1);
  EXPECT_EQ(h.Text(1, 1, 6), "before");
}

TEST(MinMax, SignedSixteenBit) {
  EXPECT_EQ(Min(-3, 2), -3);
  EXPECT_EQ(Max(-3, 2), 2);
}

}  // namespace
}  // namespace screen
