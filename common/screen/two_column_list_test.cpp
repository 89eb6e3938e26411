/*
 * Drives the two-column list by keys and reads the page back. The frame starts at (1, 1), so
 * entries stand on rows 5 to 21, the left bar covers columns 2 to 39 and the right one 41 to 78,
 * with the divider on 40. The entry counts are picked around the page size of 34 and the column
 * height of 17, where the moves change from allowed to ignored.
 */
#include "common/screen/two_column_list.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"

namespace screen {
namespace {

using testing_support::Harness;

class TwoColumnListTest : public ::testing::Test {
 protected:
  Harness h;
  app::Context context = h.context();
  TwoColumnList Make(int count) {
    return TwoColumnList(
        context, 1, 1, count, [](int i) { return "P" + std::to_string(i + 1); }, {},
        HelpTopic::kProficiencies);
  }
  // Row of the bar in a column (x of the column's first bar cell), or 0.
  int BarRow(int x) const {
    // Rows count from 1, which leaves 0 free to mean that no bar was found.
    for (int y = 5; y <= 21; ++y) {
      if (h.Attribute(x, y) == 0x70) return y;
    }
    return 0;
  }
};

TEST_F(TwoColumnListTest, FrameDividerAndSeparator) {
  // 40 entries are more than the 34 of a page, so the down marker shows as well.
  TwoColumnList list = Make(40);
  list.Draw();
  EXPECT_EQ(h.Text(40, 1, 1), "\xD1");
  EXPECT_EQ(h.Text(40, 2, 1), "\xB3");
  EXPECT_EQ(h.Text(40, 23, 1), "\xCF");
  EXPECT_EQ(h.Text(1, 3, 1), "\xC7");
  EXPECT_EQ(h.Text(2, 3, 1), "\xC4");
  EXPECT_EQ(h.Text(40, 3, 1), "\xC5");
  EXPECT_EQ(h.Text(79, 3, 1), "\xB6");
  EXPECT_EQ(h.Text(3, 5, 2), "P1");
  EXPECT_EQ(h.Text(3, 21, 3), "P17");
  EXPECT_EQ(h.Text(42, 5, 3), "P18");
  EXPECT_EQ(h.Text(42, 21, 3), "P34");
  EXPECT_EQ(h.Text(42, 22, 1), "\x1f");
  EXPECT_EQ(BarRow(2), 5);
  EXPECT_EQ(h.Attribute(39, 5), 0x70);
  // The bar ends at column 39; the divider beside it has to keep the frame colour.
  EXPECT_EQ(h.Attribute(40, 5), h.scheme[Role::kFrame]);
}

TEST_F(TwoColumnListTest, MovesBetweenColumnsAndPages) {
  TwoColumnList list = Make(60);
  list.Draw();
  list.HandleKey(keys::kRight);
  EXPECT_EQ(list.current(), 17);
  EXPECT_EQ(BarRow(41), 5);
  list.HandleKey(keys::kUp);  // from the top of the right column to the bottom of the left
  EXPECT_EQ(list.current(), 16);
  list.HandleKey(keys::kRight);
  // The bar is at position 33 here, and 60 - 17 - 1 = 42 entries are enough. The page then starts
  // at entry 17, with the bar on it.
  list.HandleKey(keys::kRight);  // in the right column with 17 more to come: half a page on
  EXPECT_EQ(list.current(), 17);
  EXPECT_EQ(h.Text(3, 5, 3), "P18");
  list.HandleKey(keys::kLeft);  // back up 17 from the page's first entry
  EXPECT_EQ(list.current(), 0);
  list.HandleKey(keys::kPageDown);
  EXPECT_EQ(list.current(), 34);
  EXPECT_EQ(h.Text(3, 4, 1), "\x1e");
  list.HandleKey(keys::kPageUp);
  EXPECT_EQ(list.current(), 0);
}

TEST_F(TwoColumnListTest, RightScrollsOnlyWhenSeventeenMoreFollow) {
  TwoColumnList list = Make(34);
  list.Draw();
  list.HandleKey(keys::kRight);
  // 34 - 17 - 1 = 16 is one short of the 17 needed, so the page stays.
  EXPECT_EQ(list.HandleKey(keys::kRight), ListKey::kIgnored);
  EXPECT_EQ(list.current(), 17);
  EXPECT_EQ(list.HandleKey(keys::kPageDown), ListKey::kIgnored);
}

TEST_F(TwoColumnListTest, RightToAMissingEntryKeepsTheBar) {
  TwoColumnList list = Make(20);
  list.Draw();
  for (int i = 0; i < 5; ++i) list.HandleKey(keys::kDown);
  // The entry beside the bar would be 5 + 17 = 22, past the last index 19.
  EXPECT_EQ(list.HandleKey(keys::kRight), ListKey::kIgnored);
  EXPECT_EQ(list.current(), 5);
}

TEST_F(TwoColumnListTest, DownOnTheLastPositionStartsTheNextPage) {
  TwoColumnList list = Make(40);
  list.Draw();
  // 33 steps walk the whole page, across the column change; the 34th turns it.
  for (int i = 0; i < 34; ++i) list.HandleKey(keys::kDown);
  EXPECT_EQ(list.current(), 34);
  EXPECT_EQ(h.Text(3, 5, 3), "P35");
  EXPECT_EQ(BarRow(2), 5);
}

TEST_F(TwoColumnListTest, UpOnTheFirstPositionGoesAPageBack) {
  TwoColumnList list = Make(80);
  list.Draw();
  list.HandleKey(keys::kPageDown);
  list.HandleKey(keys::kPageDown);
  EXPECT_EQ(list.current(), 68);
  // Going back puts the bar on the first position of the earlier page, entry 34, and not on entry
  // 67 just above.
  EXPECT_EQ(list.HandleKey(keys::kUp), ListKey::kMoved);
  EXPECT_EQ(list.current(), 34);
  EXPECT_EQ(h.Text(3, 5, 3), "P35");
  EXPECT_EQ(BarRow(2), 5);
  list.HandleKey(keys::kUp);
  EXPECT_EQ(list.current(), 0);
  EXPECT_EQ(list.HandleKey(keys::kUp), ListKey::kIgnored);
  EXPECT_EQ(list.HandleKey(keys::kPageUp), ListKey::kIgnored);
  EXPECT_EQ(list.HandleKey(keys::kLeft), ListKey::kIgnored);
}

TEST_F(TwoColumnListTest, TheBarInTheRightColumnAndBackToTheSameRowOnTheLeft) {
  TwoColumnList list = Make(40);
  list.Draw();
  list.HandleKey(keys::kDown);
  list.HandleKey(keys::kDown);
  list.HandleKey(keys::kRight);
  // Right adds 17 and keeps the row: 2 + 17 = 19, still on row 7.
  EXPECT_EQ(list.current(), 19);
  EXPECT_EQ(h.Attribute(41, 7), 0x70);
  EXPECT_EQ(h.Attribute(78, 7), 0x70);
  EXPECT_EQ(h.Attribute(79, 7), h.scheme[Role::kFrame]);
  // The place the bar left has to return to normal colours, in either direction.
  EXPECT_EQ(h.Attribute(2, 7), 0x07);
  EXPECT_EQ(list.HandleKey(keys::kLeft), ListKey::kMoved);
  EXPECT_EQ(list.current(), 2);
  EXPECT_EQ(h.Attribute(2, 7), 0x70);
  EXPECT_EQ(h.Attribute(41, 7), 0x07);
}

TEST_F(TwoColumnListTest, HelpEnterEscAndOtherKeysGoToTheOwner) {
  TwoColumnList list = Make(5);
  list.Draw();
  list.HandleKey(keys::kDown);
  // Taken with the bar on the second entry, so that a list redrawn from its start would differ.
  const Page before = h.screen.cells();
  h.keys.Press(keys::kDown);  // dismisses the help screen and must not move the bar
  EXPECT_EQ(list.HandleKey(keys::kF1), ListKey::kMoved);
  EXPECT_TRUE(h.screen.cells() == before);
  EXPECT_EQ(list.current(), 1);
  EXPECT_EQ(list.HandleKey(keys::kEnter), ListKey::kEnter);
  EXPECT_EQ(list.HandleKey(keys::kEsc), ListKey::kEsc);
  EXPECT_EQ(list.HandleKey(' '), ListKey::kOther);
}

TEST_F(TwoColumnListTest, EmptyListIgnoresTheMovingKeys) {
  TwoColumnList list = Make(0);
  list.Draw();
  EXPECT_EQ(BarRow(2), 0);
  for (std::uint8_t key :
       {keys::kUp, keys::kDown, keys::kLeft, keys::kRight, keys::kPageUp, keys::kPageDown}) {
    // The cast prints the failing key as a number, as a uint8_t would come out as a character.
    EXPECT_EQ(list.HandleKey(key), ListKey::kIgnored) << int(key);
  }
  EXPECT_EQ(list.HandleKey(keys::kEsc), ListKey::kEsc);
}

}  // namespace
}  // namespace screen
