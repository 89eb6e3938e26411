/*
 * Checks the message box and the yes/no question through a harness with queued keys. Keys are
 * pressed before the call, because the functions read the keyboard before they return. The box is
 * gone by then, so its look is checked on the page recorded at the first read.
 */
#include "common/screen/message_box.h"

#include <gtest/gtest.h>

#include <string>

#include "common/screen/key_input.h"
#include "common/testing/harness.h"

namespace screen {
namespace {

using testing_support::Harness;

TEST(MessageBox, ErrorWaitsForAKeyAndClearsTheScreen) {
  Harness h;
  h.keys.Press(keys::kF1);
  ShowError(h.context(), {27, 10, 53, 14, 29, 12}, "WORLDS.TXT is missing !");
  const Page& shown = h.keys.PageAtRead(0);
  EXPECT_EQ(testing_support::TextOf(shown, 29, 12, 23), "WORLDS.TXT is missing !");
  EXPECT_EQ(testing_support::AttributeOf(shown, 29, 12), h.scheme[Role::kError]);
  EXPECT_EQ(testing_support::TextOf(shown, 27, 10, 1), "\xC9");
  EXPECT_EQ(h.Text(27, 10, 27), std::string(27, ' '));
  EXPECT_EQ(h.screen.textColour(), h.scheme[Role::kText]);
}

TEST(YesNo, ReadsUntilYOrNInEitherCase) {
  Harness h;
  // The first call skips x, Enter and Up and stops at y; the second goes on with the n left in the
  // queue.
  h.keys.Press({'x', keys::kEnter, keys::kUp, 'y', 'n'});
  EXPECT_EQ(ReadYesNo(h.keys), 'Y');
  EXPECT_EQ(ReadYesNo(h.keys), 'N');
}

TEST(YesNo, AskShowsTheQuestionInThePromptColour) {
  Harness h;
  h.keys.Press('N');
  EXPECT_EQ(AskYesNo(h.context(), {28, 10, 56, 14, 30, 12}, "Roll another character ? "), 'N');
  EXPECT_EQ(h.Text(30, 12, 25), "Roll another character ? ");
  EXPECT_EQ(h.Attribute(30, 12), h.scheme[Role::kPrompt]);
}

TEST(MessageBox, AnErrorOverTheScreenLeavesItAsItWas) {
  Harness h;
  // A page full of x shows up both a cell not blanked inside the box and one not restored
  // afterwards.
  for (int y = 1; y <= kRows; ++y) h.screen.WriteAt(1, y, std::string(kColumns, 'x'));
  h.screen.SetTextColour(14);
  h.screen.GotoXY(5, 6);
  h.screen.SetCursorShape(CursorShape::kInsert);
  const Page before = h.screen.cells();
  h.keys.Press('k');
  ShowErrorOver(h.context(), "RACES.TXT is not a regular file !");
  const Page& shown = h.keys.PageAtRead(0);
  // 33 characters put the frame at columns 21 to 59, so the text starts at 24.
  EXPECT_EQ(testing_support::TextOf(shown, 24, 12, 33), "RACES.TXT is not a regular file !");
  EXPECT_EQ(testing_support::TextOf(shown, 22, 11, 37), std::string(37, ' '));  // blanked inside
  EXPECT_EQ(testing_support::AttributeOf(shown, 24, 12), h.scheme[Role::kError]);
  EXPECT_EQ(h.screen.cells(), before);
  EXPECT_EQ(h.screen.textColour(), 14);
  EXPECT_EQ(h.screen.cursorX(), 5);
  EXPECT_EQ(h.screen.cursorShape(), CursorShape::kInsert);
}

}  // namespace
}  // namespace screen
